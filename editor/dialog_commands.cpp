// The dialog commands: each clears EditFocus and opens its window through the dialog host.
#include "editor/dialog_commands.h"

#include "editor/chord_entry.h"
#include "editor/editor_scope.h"

namespace {

template <typename Show> void Open(EditorScope& scope, Show show) {
    scope.core.EditFocus = false;
    (scope.scoreDialogs.*show)();
}

} // namespace

void MenuInsérerAccord(EditorScope& scope) {
    Open(scope, &ScoreDialogs::ShowChordDialog);
}

void MenuSupprimerAccord(EditorScope& scope) {
    SupprimerCetAccord(scope);
}

void OpenTextDialog(EditorScope& scope) {
    Open(scope, &ScoreDialogs::ShowTextDialog);
}

void MenuPropriétés(EditorScope& scope) {
    Open(scope, &ScoreDialogs::ShowPropertiesDialog);
}

void OpenSignatureDialog(EditorScope& scope) {
    Open(scope, &ScoreDialogs::ShowSignatureDialog);
}
