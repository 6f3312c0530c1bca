// Inserting and deleting a time: a quarter rest before a record, or the record removed.
#pragma once

#include <QString>
#include <cstdint>

struct EditorScope;
class ErrorReporter;
struct ScoreState;

// The time InsertTime writes: a quarter rest at position 15, 16 fields.
inline const QString kInsertedTimeRecord =
    QStringLiteral("2\u00A415\u00A4\u00A40\u00A40\u00A4Faux\u00A4Vrai\u00A4Faux\u00A4\u00A40\u00A4\u00A4"
                   "\u00A4\u00A4\u00A4\u00A4\u00A4");

// Whether `count` more events fit: the events must stay within records 2..4999.
bool RoomForEvents(const ScoreState& score, int count);
// Reports the 5000-note limit (code 22), as a new note does.
void ReportNoteLimit(ErrorReporter& errors);

// Moves every record from `index` on up by one and puts the quarter rest at `index`.
// False (nothing changes) when `index` is outside 2..the end of the score or the score is full.
bool InsertTimeRecords(ScoreState& score, int index);
// Closes the score up over record `index`; false when `index` is below 2.
bool DeleteTimeRecords(ScoreState& score, int index);

// The procedures of the menu and of the range operations: a snapshot and a cursor move when
// Interactive. InsertTime shows the limit message when the score is full.
void InsertTime(EditorScope& scope, int16_t index);
void DeleteTime(EditorScope& scope, int16_t index);
