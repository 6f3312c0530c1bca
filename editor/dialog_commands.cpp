// The dialog commands: each clears EditFocus and opens its window through the dialog host.
#include "editor/dialog_commands.h"

#include "app/application.h"
#include "editor/chords.h"

namespace {

template <typename Show> void Open(Application& app, Show show) {
    app.core.EditFocus = false;
    if (app.scoreDialogs) {
        (app.scoreDialogs->*show)();
    }
}

} // namespace

void MenuInsérerAccord(Application& app) {
    Open(app, &ScoreDialogs::ShowChordDialog);
}

void MenuSupprimerAccord(Application& app) {
    SupprimerCetAccord(app);
}

void OpenTextDialog(Application& app) {
    Open(app, &ScoreDialogs::ShowTextDialog);
}

void MenuPropriétés(Application& app) {
    Open(app, &ScoreDialogs::ShowPropertiesDialog);
}

void OpenSignatureDialog(Application& app) {
    Open(app, &ScoreDialogs::ShowSignatureDialog);
}
