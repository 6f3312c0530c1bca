// The note commit ValidateNote: the edit buffer written into the record under the cursor.
#pragma once

#include <QString>
#include <cstdint>

struct EditorScope;
struct NoteBufferRecord;
struct ScoreState;

// Writes NoteBuffer into record CurrentNote (record 1 gets the signature with the buffer's bar line),
// marks the score Dirty and clears the members that do not carry over to the next note. Advance moves
// the cursor to the next record, opening a new slot after the last event; Redraw redraws the score
// view right after the record is written. An in-place commit re-selects the record while Interactive.
void ValidateNote(EditorScope& scope, bool Advance, bool Redraw);

// Record 1 rebuilt from the time signature in memory, its own key digits and strong-beat count, and
// `BarLine` as the bar line before the first event; 16 fields.
QString SignatureRecordText(const ScoreState& score, int16_t BarLine);
