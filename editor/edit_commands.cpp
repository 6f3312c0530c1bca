// The commands of the menu "Edition" and of the edit buttons, as the main window calls them.
#include "editor/edit_commands.h"

#include "app/application.h"
#include "core/main_view.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_ops.h"
#include "editor/undo.h"

void MenuAnnuler(Application& app) {
    app.hooks.SaveBackup();
    RestoreUndo(app);
}

void ShowRangeDialog(Application& app, int mode, int first, int last) {
    if (app.editDialogs)
        app.editDialogs->ShowRangeDialog(mode, first, last);
}

void MenuCouper(Application& app) {
    ShowRangeDialog(app, RangeCut, app.score.CurrentNote, app.score.CurrentNote);
}

void MenuCopier(Application& app) {
    ShowRangeDialog(app, RangeCopy, app.score.CurrentNote, app.score.CurrentNote);
}

void MenuColler(Application& app) {
    ShowRangeDialog(app, RangePaste, app.score.CurrentNote, app.score.CurrentNote);
}

void MenuInsérerTemps(Application& app) {
    InsertTime(app, app.score.CurrentNote);
}

void MenuSupprimerTemps(Application& app) {
    DeleteTime(app, app.score.CurrentNote);
    if (app.view)
        app.view->RedrawScore();
}

void OpenBarDialog(Application& app) {
    if (app.editDialogs)
        app.editDialogs->ShowBarDialog();
}
