// The commands of the menu "Edition" and of the edit buttons, as the main window calls them.
#include "editor/edit_commands.h"

#include "core/main_view.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_ops.h"
#include "editor/editor_scope.h"
#include "editor/range_selection.h"
#include "editor/undo.h"

void MenuAnnuler(EditorScope& scope) {
    ClearSelection(scope.editor, scope.cursor);
    scope.hooks.SaveBackup();
    RestoreUndo(scope);
}

void MenuRétablir(EditorScope& scope) {
    ClearSelection(scope.editor, scope.cursor);
    scope.hooks.SaveBackup();
    RedoUndone(scope);
}

void ShowRangeDialog(EditDialogs& dialogs, int mode, int first, int last) {
    dialogs.ShowRangeDialog(mode, first, last);
}

namespace {

// The range dialog over the notes chosen with Shift, or over the cursor's note; the dialog frames the
// range itself.
void ShowRangeDialogOverSelection(EditorScope& scope, int mode) {
    const RecordRange range = SelectedRange(scope.score, scope.editor);
    ClearSelection(scope.editor, scope.cursor);
    ShowRangeDialog(scope.dialogs, mode, range.first, range.last);
}

} // namespace

void MenuCouper(EditorScope& scope) {
    ShowRangeDialogOverSelection(scope, RangeCut);
}

void MenuCopier(EditorScope& scope) {
    ShowRangeDialogOverSelection(scope, RangeCopy);
}

void MenuColler(EditorScope& scope) {
    ShowRangeDialogOverSelection(scope, RangePaste);
}

void MenuInsérerTemps(EditorScope& scope) {
    ClearSelection(scope.editor, scope.cursor);
    InsertTime(scope, scope.score.CurrentNote);
}

void MenuSupprimerTemps(EditorScope& scope) {
    ClearSelection(scope.editor, scope.cursor);
    DeleteTime(scope, scope.score.CurrentNote);
    scope.view.RedrawScore();
}

void OpenBarDialog(EditDialogs& dialogs) {
    dialogs.ShowBarDialog();
}
