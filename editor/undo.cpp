// The one level of undo: the snapshot of the whole score and its restore.
#include "editor/undo.h"

#include "core/main_view.h"
#include "core/signature_record.h"
#include "editor/cursor.h"
#include "editor/edit_ops_state.h"
#include "editor/editor_scope.h"
#include "editor/record_change.h"

void SaveUndo(const CoreState& core, const ScoreState& score, EditOpsState& editOps) {
    if (!core.UndoEnabled)
        return;
    editOps.UndoCopy = score.Partition;
    editOps.UndoTaken = true;
}

void TakeUndoSnapshot(const EditorScope& scope) {
    SaveUndo(scope.core, scope.score, scope.editOps);
}

bool RestoreUndoCopy(const EditOpsState& editOps, ScoreState& score) {
    if (!editOps.UndoTaken)
        return false;
    score.Partition = editOps.UndoCopy;
    // The snapshot may hold another signature and key than the ones the score state mirrors.
    ReadTimeSignature(score);
    ReadKeySignature(score);
    return true;
}

void RestoreUndo(const EditorScope& scope) {
    if (!RestoreUndoCopy(scope.editOps, scope.score))
        return;
    scope.core.Dirty = true;
    scope.score.CurrentNote = 2;
    SelectAfterRecordChange(scope);
}
