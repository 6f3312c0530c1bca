// Undo and redo of the editor over the history of steps, the undo copy the base of the change under way.
#include "editor/undo.h"

#include "core/main_view.h"
#include "editor/cursor.h"
#include "editor/edit_ops_state.h"
#include "editor/editor_scope.h"
#include "editor/record_change.h"

void SaveUndo(const CoreState& core, const ScoreState& score, EditOpsState& editOps, UndoAction action) {
    if (!core.UndoEnabled || editOps.History.grouped > 0)
        return;
    if (editOps.UndoTaken) {
        CloseUndoStep(editOps.History, editOps.UndoCopy, score);
    } else {
        editOps.UndoCopy = score.Partition;
        editOps.History.baseMirror = MirrorOf(score);
    }
    editOps.History.pending = action;
    editOps.UndoTaken = true;
}

void TakeUndoSnapshot(UndoScope& scope, UndoAction action) {
    SaveUndo(scope.core, scope.score, scope.editOps, action);
}

bool RestoreUndoCopy(EditOpsState& editOps, ScoreState& score) {
    if (!editOps.UndoTaken)
        return false;
    return UndoStepBack(editOps.History, editOps.UndoCopy, score);
}

namespace {

// NOTE: the cursor goes to record 2, as after the one undo of old: the records it stood on may be gone.
void ShowStepDone(EditorScope& scope) {
    scope.core.Dirty = true;
    scope.score.CurrentNote = 2;
    SelectAfterRecordChange(scope);
}

} // namespace

void RestoreUndo(EditorScope& scope) {
    if (RestoreUndoCopy(scope.editOps, scope.score)) {
        ShowStepDone(scope);
    } else if (scope.editOps.UndoTaken) {
        // Nothing changed since the snapshot: the score stays, the cursor goes where an undo puts it.
        scope.score.CurrentNote = 2;
        SelectAfterRecordChange(scope);
    }
}

void RedoUndone(EditorScope& scope) {
    if (scope.editOps.UndoTaken &&
        RedoStepForward(scope.editOps.History, scope.editOps.UndoCopy, scope.score))
        ShowStepDone(scope);
}

UndoCaptions UndoCaptionsOf(const EditOpsState& editOps, const ScoreState& score) {
    return UndoMenuCaptions(editOps.History, editOps.UndoCopy, editOps.UndoTaken, score);
}

UndoStepGroup::UndoStepGroup(UndoScope& scope, UndoAction action) : editOps_(scope.editOps) {
    TakeUndoSnapshot(scope, action);
    ++editOps_.History.grouped;
}

UndoStepGroup::~UndoStepGroup() {
    --editOps_.History.grouped;
}
