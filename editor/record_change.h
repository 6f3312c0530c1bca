// What follows every operation that changes the records under the cursor: the score laid out and drawn
// again, and the cursor's record loaded again into the edit buffer.
#pragma once

struct EditorScope;

// Redraws the score view (its layout follows at once), keeps the cursor within the score (on the slot
// after the last event at the furthest) and selects the record under it with the edit box shown, so that
// the edit box stands over that record and NoteBuffer holds it: the next key commits what the box shows,
// not a record the operation moved away. A cursor on the signature stays there.
void SelectAfterRecordChange(EditorScope& scope);
