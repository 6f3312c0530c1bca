// The one level of undo: the snapshot of the whole score and its restore.
#include "editor/undo.h"

#include "app/application.h"
#include "core/main_view.h"
#include "core/signature_record.h"
#include "editor/edit_ops_state.h"

void SaveUndo(const CoreState& core, const ScoreState& score, EditOpsState& editOps) {
    if (!core.UndoEnabled)
        return;
    editOps.UndoCopy = score.Partition;
    editOps.UndoTaken = true;
}

void TakeUndoSnapshot(Application& app) {
    SaveUndo(app.core, app.score, app.editOps);
}

bool RestoreUndoCopy(const EditOpsState& editOps, ScoreState& score) {
    if (!editOps.UndoTaken)
        return false;
    score.Partition = editOps.UndoCopy;
    // The snapshot may hold another signature than the one the score state mirrors.
    ReadTimeSignature(score);
    return true;
}

void RestoreUndo(Application& app) {
    if (!RestoreUndoCopy(app.editOps, app.score))
        return;
    app.core.Dirty = true;
    if (app.view)
        app.view->SelectNote(2, true);
}
