// The transposition of the open score.
#include "app/transpose_commands.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "editor/cursor.h"
#include "editor/record_change.h"
#include "editor/undo.h"

TransposePlan PlanScoreTransposition(Application& app, TransposeInterval interval) {
    // The notes sound with the accidentals in force of a layout of the score as it is.
    LayOutScoreView(CursorLayoutScopeOf(app));
    return PlanTransposition(app.score, app.layout, interval);
}

void TransposeScore(Application& app, TransposeInterval interval) {
    const TransposePlan plan = PlanScoreTransposition(app, interval);
    if (!plan.ok)
        return;
    app.hooks.SaveBackup();
    TakeUndoSnapshot(UndoScopeOf(app), UndoAction::Transposition);
    ApplyTransposition(app.score, plan);
    app.core.Dirty = true;
    SelectAfterRecordChange(EditorScopeOf(app));
    if (!plan.leaving.empty())
        app.prompts.Ask(
            QStringLiteral("Brisalto"),
            QStringLiteral("Ces notes sortaient de la portée et ont été ramenées d'une octave : %1.")
                .arg(LeavingNotesText(plan)),
            PromptButtons::Ok, PromptIcon::Information);
}
