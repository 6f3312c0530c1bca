// Re-tabulation of the score for the harmonica model in memory.
#include "app/retab_commands.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/models_scope_of.h"
#include "core/main_view.h"
#include "core/score.h"
#include "editor/commit.h"
#include "editor/cursor.h"
#include "editor/record_change.h"
#include "editor/undo.h"
#include "editor/wait_message.h"
#include "models/assistants.h"

namespace {

// Record i into NoteBuffer as the current note, the edit box hidden. A record the last layout did not
// place is loaded directly: selecting it would open a new slot, and the commit would then write there.
void LoadRecord(Application& app, int i) {
    if (app.layout.EventPlace[i].X != 0) {
        SelectNote(EditorScopeOf(app), i, false);
        if (app.score.CurrentNote == i)
            return;
    }
    app.score.CurrentNote = static_cast<int16_t>(i);
    LoadNoteBuffer(app.score, i, app.editor.NoteBuffer);
}

// The tablature the event loses before the model gives it again: a bend goes, wah-wah and slide stay.
void ClearTablature(NoteBufferRecord& buffer) {
    buffer.Breath = 0;
    buffer.Holes.clear();
    if (buffer.Effect == 1)
        buffer.Effect = 0;
}

void RetabRecord(Application& app, int i) {
    LoadRecord(app, i);
    ClearTablature(app.editor.NoteBuffer);
    // Auto-tab fills the buffer from the model before the in-place commit writes it; the commit's own
    // assistants then find nothing left to do.
    AssistNote(NoteAssistScopeOf(app), false, i);
    // The score view is redrawn once, after the last record.
    ValidateNote(EditorScopeOf(app), false, false);
}

void ProcessEvents(Application& app) {
    app.view->ProcessEvents();
}

} // namespace

void RetabWithOneUndo(Application& app, RetabWindows& windows) {
    TakeUndoSnapshot(UndoScopeOf(app), UndoAction::Retablage);
    app.core.UndoEnabled = false;
    RetabScore(app, windows);
    app.core.UndoEnabled = true;
}

void RetabScore(Application& app, RetabWindows& windows) {
    ShowWaitMessage(WaitMessageScopeOf(app), QStringLiteral("Retab de la partition en cours"));
    // Every record passes under the cursor; the user's note is the one it comes back to.
    const int16_t cursor = app.score.CurrentNote;
    const int n = FirstEmptyRecord(app.score);
    const bool autoTab = app.model.AutoTabOn;
    const bool autoNote = app.model.AutoNoteOn;
    app.model.AutoTabOn = true;
    app.model.AutoNoteOn = false;
    windows.OpenWait(QStringLiteral("Opération en cours..."), QStringLiteral(" ReTab de la partition..."));
    for (int i = 2; i <= kLastRecord; ++i) {
        if (app.score.Partition[i].isEmpty())
            continue;
        RetabRecord(app, i);
        windows.SetWaitProgress(static_cast<int>(i * 100LL / n));
        ProcessEvents(app);
    }
    EndWaitMessage(WaitMessageScopeOf(app));
    windows.CloseWait();
    app.model.AutoTabOn = autoTab;
    app.model.AutoNoteOn = autoNote;
    app.score.CurrentNote = cursor;
    SelectAfterRecordChange(EditorScopeOf(app));
}

void MenuRetabCurrent(Application& app, RetabWindows& windows) {
    app.hooks.SaveBackup();
    app.core.LastAnswer = app.prompts.Ask(QStringLiteral("Brisalto"), kRetabQuestion, PromptButtons::YesNo,
                                          PromptIcon::Question);
    if (app.core.LastAnswer != AnswerYes)
        return;
    RetabWithOneUndo(app, windows);
}

void MenuRetab(Application& app, RetabWindows& windows) {
    app.hooks.SaveBackup();
    app.core.SaveCancelled = false;
    windows.RunWizard();
    if (app.core.SaveCancelled)
        return;
    RetabWithOneUndo(app, windows);
}
