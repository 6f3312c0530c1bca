// Leaving the program: the unsaved-changes question and the settings written at every exit.
#include "app/exit.h"

#include "app/application.h"
#include "core/main_view.h"

namespace {

const QString kSaveQuestion = QStringLiteral("Voulez-vous enregistrer les modification apportées ?");

int AskToSave(Application& app, PromptButtons buttons) {
    app.core.LastAnswer =
        app.prompts.Ask(QStringLiteral("Brisalto"), kSaveQuestion, buttons, PromptIcon::Question);
    return app.core.LastAnswer;
}

// Saves as "Enregistrer" does; true when the score is no longer modified afterwards.
bool SaveAsEnregistrer(Application& app) {
    app.hooks.MenuEnregistrer();
    return !app.core.Dirty;
}

void Write(Application& app, int index, const QString& value) {
    if (app.settings)
        app.settings->ChangeParamètre(index, value);
}

// `clean` false leaves setting 42 at "OPEN", so that the next start offers the automatic backup.
void WriteExitSettings(Application& app, bool clean) {
    const QString volume = app.view ? app.view->VolumeLabel() : QString();
    const bool quickOpen = app.view && app.view->QuickOpenVisible();
    const QString folder = app.view ? app.view->QuickOpenFolder() : QString();
    Write(app, Volume, volume);
    if (clean)
        Write(app, CleanExit, QStringLiteral("OK"));
    Write(app, ShowQuickOpen, BoolText(quickOpen));
    Write(app, QuickOpenFolder, folder);
}

} // namespace

bool MenuQuitter(Application& app) {
    app.core.SaveCancelled = false;
    if (app.core.Dirty) {
        const int answer = AskToSave(app, PromptButtons::YesNoCancel);
        if (answer == AnswerCancel) {
            app.core.SaveCancelled = true;
            return false;
        }
        // NOTE: a save dialog cancelled or a write that failed keeps the program open rather than
        // dropping the changes; the user can still answer No.
        if (answer == AnswerYes && !SaveAsEnregistrer(app)) {
            app.core.SaveCancelled = true;
            return false;
        }
    }
    app.core.Dirty = false;
    Write(app, CleanExit, QStringLiteral("OK"));
    return true;
}

void CloseMainWindow(Application& app) {
    app.core.SaveCancelled = false;
    // Changes the user wanted kept but that only the backup holds: the exit is not clean.
    bool onlyInBackup = false;
    if (app.core.Dirty && AskToSave(app, PromptButtons::YesNo) == AnswerYes && !SaveAsEnregistrer(app)) {
        app.hooks.SaveBackup();
        onlyInBackup = true;
    }
    WriteExitSettings(app, !onlyInBackup);
}
