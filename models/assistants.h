// The model assistants: auto-tab (TabFromNote), auto-note (NoteFromTab) and completion of the model.
#pragma once

#include "models/model_state.h"

#include <QString>
#include <array>
#include <cstdint>

struct ModelCompletionScope;
struct NoteAssistScope;
struct LayoutState;
struct NoteBufferRecord;
struct ScoreState;
class ErrorReporter;

// The model row of an accidental code: 1 for none (0) and natural (3), 2 sharp, 3 flat.
int ModelRowOfAccidental(int accidental);

// Sets AutoTabHoles, AutoTabBreath and AutoTabBend from the cell of position p and accidental a.
void TabFromNote(ModelState& model, int p, int a);
// The key signature of the score: KeySharps and KeyFlats.
struct KeySignature {
    const std::array<bool, 8>& KeySharps;
    const std::array<bool, 8>& KeyFlats;
};
// Sets AutoNotePosition, AutoNoteBreath and AutoNoteAccidental from the cell played with holes h, breath b
// and bent or not as `bent` says; -1, 0, -1 when none is. When several notes are played so, the one
// spelled as the key signature spells its letter wins, then a natural, then the lowest (natural before
// sharp before flat). A natural whose letter the key alters is given its natural sign (3).
void NoteFromTab(ModelState& model, const QString& h, int b, bool bent, const KeySignature& key);

// What completion reads: the score (record n's fields), the note being entered and the accidentals in
// force that the last layout recorded.
struct CompletionSource {
    ScoreState& score;
    const NoteBufferRecord& buffer;
    const LayoutState& layout;
    ErrorReporter& errors;
};
// With ModelBuildOn, fills the still-empty cell of record n's note (n = -1: NoteBuffer at CurrentNote)
// with its holes, breath and bend. Completion never overwrites a cell.
void CompleteModel(ModelState& model, const CompletionSource& source, int n);
void CompleteModel(NoteAssistScope& scope, int n);
// CompleteModel for every event of the score, in order.
void CompleteModelFromScore(ModelCompletionScope& scope);

// The accidental auto-tab asks the model for when the note has none of its own: the key's, then that of
// the nearest earlier note of the bar at the same position that carries one.
int AccidentalForAutoTab(ScoreState& score, const LayoutState& layout, const NoteBufferRecord& buffer,
                         int target, ErrorReporter& errors);
// The commit's assistants, on NoteBuffer before it is written at `target` (CurrentNote): completion of the
// model when the commit advances, then auto-tab (no holes yet) or auto-note (holes and a breath).
void AssistNote(NoteAssistScope& scope, bool Advance, int target);
