// The one level of undo: the snapshot of the whole score and its restore.
#pragma once

struct EditorScope;
struct CoreState;
struct EditOpsState;
struct ScoreState;

// Copies records 0..5000 into UndoCopy, only while UndoEnabled.
void SaveUndo(const CoreState& core, const ScoreState& score, EditOpsState& editOps);
// The snapshot every change of the score takes first (the note commit, the edit operations).
void TakeUndoSnapshot(const EditorScope& scope);
// Copies UndoCopy back into the score; false (and nothing changes) when no snapshot was ever taken.
bool RestoreUndoCopy(const EditOpsState& editOps, ScoreState& score);
// Restores the snapshot and puts the cursor on record 2.
void RestoreUndo(const EditorScope& scope);
