// The range of notes chosen with Shift and the arrows, Home or End: from the note where the choice started
// to the cursor, framed on the score view as the range dialog frames its range. "Couper", "Copier" and
// "Coller" open the range dialog over it.
#pragma once

struct EditorScope;
class CursorView;
struct EditorState;
struct ScoreState;

struct RecordRange {
    int first = 0;
    int last = 0;
    bool operator==(const RecordRange&) const = default;
};

// Moves the cursor to record `target`, kept among the events, and frames the range from the record the
// selection started on (the cursor's, when none had started) to it. Nothing is committed: the notes are
// chosen, not changed.
void ExtendSelection(EditorScope& scope, int target);
// Drops the selection and its frames.
void ClearSelection(EditorState& editor, CursorView& cursor);
// The selection's records in order, or the cursor's record alone when there is none.
RecordRange SelectedRange(const ScoreState& score, const EditorState& editor);
