// The dialog host: each window opened over the main window, one of each at a time; the editor's and the
// files' windows alike.
#include "app/ui/score_dialogs.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/files_scope_of.h"
#include "editor/cursor_view.h"
#include "editor/ui/chord_dialog.h"
#include "editor/ui/text_dialog.h"
#include "editor/undo.h"
#include "files/ui/properties_dialog.h"
#include "files/ui/signature_dialog.h"

void QtScoreDialogs::ShowChordDialog() {
    OpenChordWindow(EditorScopeOf(app_), mainWindow_);
}

void QtScoreDialogs::ShowTextDialog() {
    OpenTextWindow(EditorScopeOf(app_), mainWindow_);
}

// The dialogs of records 0 and 1 write them when they close: what they change is one step of its own.
void QtScoreDialogs::ShowPropertiesDialog() {
    TakeUndoSnapshot(UndoScopeOf(app_), UndoAction::Propriétés);
    OpenPropertiesWindow(RecordDialogScopeOf(app_), mainWindow_);
}

void QtScoreDialogs::ShowSignatureDialog() {
    TakeUndoSnapshot(UndoScopeOf(app_), UndoAction::Signature);
    fSignature* window = OpenSignatureWindow(RecordDialogScopeOf(app_), mainWindow_);
    // Closing the signature dialog by any means restarts the blinking of the edit box.
    window->AfterClose = [this] { app_.cursorView->StartBlinkTimer(); };
}
