// The model assistants: auto-tab (TabFromNote), auto-note (NoteFromTab) and completion of the model.
#pragma once

#include "models/model_state.h"

#include <QString>
#include <cstdint>

struct ModelScope;
struct LayoutState;
struct NoteBufferRecord;
struct ScoreState;
class ErrorReporter;

// The model row of an accidental code: 1 for none (0) and natural (3), 2 sharp, 3 flat.
int ModelRowOfAccidental(int accidental);

// Sets AutoTabHoles, AutoTabBreath and AutoTabBend from the cell of position p and accidental a.
void TabFromNote(ModelState& model, int p, int a);
// Sets AutoNotePosition, AutoNoteBreath and AutoNoteAccidental from the first cell, lowest note first and
// natural before sharp before flat, played with holes h and breath b; -1, 0, -1 when none is.
void NoteFromTab(ModelState& model, const QString& h, int b);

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
void CompleteModel(const ModelScope& scope, int n);
// CompleteModel for every event of the score, in order.
void CompleteModelFromScore(const ModelScope& scope);

// The accidental auto-tab asks the model for when the note has none of its own: the key's, then that of
// the nearest earlier note of the bar at the same position that carries one.
int AccidentalForAutoTab(ScoreState& score, const LayoutState& layout, const NoteBufferRecord& buffer,
                         int target, ErrorReporter& errors);
// The commit's assistants, on NoteBuffer before it is written at `target` (CurrentNote): completion of the
// model when the commit advances, then auto-tab (no holes yet) or auto-note (holes and a breath).
void AssistNote(const ModelScope& scope, bool Advance, int target);
