// Undo and redo of the editor: the snapshot every change takes first, and the steps back and forward.
#pragma once

#include "editor/undo_history.h"
#include "editor/undo_scope.h"

struct EditorScope;
struct CoreState;
struct EditOpsState;
struct ScoreState;

// Only while UndoEnabled: the change since the last snapshot becomes a step of the history, and records
// 0..5000 as they are become the UndoCopy the next change starts from, that change being `action`.
void SaveUndo(const CoreState& core, const ScoreState& score, EditOpsState& editOps,
              UndoAction action = UndoAction::Modification);
// The snapshot every change of the score takes first (the note commit, the edit operations).
void TakeUndoSnapshot(UndoScope& scope, UndoAction action = UndoAction::Modification);
// The last change taken back; false (and nothing changes) when there is none.
bool RestoreUndoCopy(EditOpsState& editOps, ScoreState& score);
// The last change taken back, the cursor on record 2.
void RestoreUndo(EditorScope& scope);
// The last change taken back done again, the cursor on record 2.
void RedoUndone(EditorScope& scope);
// The captions "Annuler …" and "Rétablir …" of what the two would do now.
UndoCaptions UndoCaptionsOf(const EditOpsState& editOps, const ScoreState& score);

// One command's commits as one step: the snapshot named `action`, and none of the commits inside.
class UndoStepGroup {
public:
    UndoStepGroup(UndoScope& scope, UndoAction action);
    ~UndoStepGroup();
    UndoStepGroup(const UndoStepGroup&) = delete;
    UndoStepGroup& operator=(const UndoStepGroup&) = delete;

private:
    EditOpsState& editOps_;
};
