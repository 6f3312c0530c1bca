// The commands of the menu "Edition" and of the edit buttons, as the main window calls them.
#include "editor/edit_commands.h"

#include "core/main_view.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_ops.h"
#include "editor/editor_scope.h"
#include "editor/undo.h"

void MenuAnnuler(const EditorScope& scope) {
    scope.hooks.SaveBackup();
    RestoreUndo(scope);
}

void ShowRangeDialog(const EditorScope& scope, int mode, int first, int last) {
    scope.dialogs.ShowRangeDialog(mode, first, last);
}

void MenuCouper(const EditorScope& scope) {
    ShowRangeDialog(scope, RangeCut, scope.score.CurrentNote, scope.score.CurrentNote);
}

void MenuCopier(const EditorScope& scope) {
    ShowRangeDialog(scope, RangeCopy, scope.score.CurrentNote, scope.score.CurrentNote);
}

void MenuColler(const EditorScope& scope) {
    ShowRangeDialog(scope, RangePaste, scope.score.CurrentNote, scope.score.CurrentNote);
}

void MenuInsérerTemps(const EditorScope& scope) {
    InsertTime(scope, scope.score.CurrentNote);
}

void MenuSupprimerTemps(const EditorScope& scope) {
    DeleteTime(scope, scope.score.CurrentNote);
    scope.view.RedrawScore();
}

void OpenBarDialog(const EditorScope& scope) {
    scope.dialogs.ShowBarDialog();
}
