// Leaving the program: the unsaved-changes question and the settings written at every exit.
#include "app/exit.h"

#include "app/application.h"
#include "app/files_scope_of.h"
#include "core/main_view.h"
#include "files/file_menu.h"

namespace {

const QString kSaveQuestion = QStringLiteral("Voulez-vous enregistrer les modification apportées ?");

int AskToSave(Application& app, PromptButtons buttons) {
    app.core.LastAnswer =
        app.prompts.Ask(QStringLiteral("Brisalto"), kSaveQuestion, buttons, PromptIcon::Question);
    return app.core.LastAnswer;
}

// Saves as "Enregistrer" does; true when the score is no longer modified afterwards.
bool SaveAsEnregistrer(Application& app) {
    MenuEnregistrer(FilesScopeOf(app));
    return !app.core.Dirty;
}

void Write(Application& app, int index, const QString& value) {
    app.settings->ChangeParamètre(index, value);
}

void WriteExitSettings(Application& app) {
    const QString volume = app.view->VolumeLabel();
    const bool quickOpen = app.view->QuickOpenVisible();
    const QString folder = app.view->QuickOpenFolder();
    Write(app, Volume, volume);
    Write(app, CleanExit, QStringLiteral("OK"));
    Write(app, ShowQuickOpen, BoolText(quickOpen));
    Write(app, QuickOpenFolder, folder);
}

// The question of every way out: true when the program may go on leaving. Cancel stays; so does Yes
// when the save did not happen (its dialog cancelled, or the write failed), rather than dropping the
// changes: the user can still answer No.
bool MayLeave(Application& app) {
    app.core.SaveCancelled = false;
    if (!app.core.Dirty)
        return true;
    const int answer = AskToSave(app, PromptButtons::YesNoCancel);
    if (answer == AnswerCancel || (answer == AnswerYes && !SaveAsEnregistrer(app))) {
        app.core.SaveCancelled = true;
        return false;
    }
    return true;
}

} // namespace

bool MenuQuitter(Application& app) {
    if (!MayLeave(app))
        return false;
    app.core.Dirty = false;
    Write(app, CleanExit, QStringLiteral("OK"));
    return true;
}

bool CloseMainWindow(Application& app) {
    if (!MayLeave(app))
        return false;
    WriteExitSettings(app);
    return true;
}
