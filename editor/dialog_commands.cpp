// The dialog commands: each clears EditFocus and opens its window through the dialog host.
#include "editor/dialog_commands.h"

#include "editor/chord_entry.h"
#include "editor/editor_scope.h"

namespace {

template <typename Show> void Open(ScoreDialogScope& scope, Show show) {
    scope.core.EditFocus = false;
    (scope.dialogs.*show)();
}

} // namespace

void MenuInsérerAccord(ScoreDialogScope& scope) {
    Open(scope, &ScoreDialogs::ShowChordDialog);
}

void MenuSupprimerAccord(EditorScope& scope) {
    SupprimerCetAccord(scope);
}

void OpenTextDialog(ScoreDialogScope& scope) {
    Open(scope, &ScoreDialogs::ShowTextDialog);
}

void MenuPropriétés(ScoreDialogScope& scope) {
    Open(scope, &ScoreDialogs::ShowPropertiesDialog);
}

void OpenSignatureDialog(ScoreDialogScope& scope) {
    Open(scope, &ScoreDialogs::ShowSignatureDialog);
}
