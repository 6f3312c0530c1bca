// The options dialog's entry in "Affichage", its toolbar button, and the blinking restarted on closing.
#include "app/ui/options_ui.h"

#include "app/application.h"
#include "app/options_scope_of.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_entry.h"
#include "editor/ui/toolbars.h"
#include "files/ui/options_dialog.h"

#include <QMenu>

OptionsUi::OptionsUi(Application& app, fMain& window) : app_(app), main_(window) {
    QAction* entry = window.AddEntry(window.mnuAffichage, QStringLiteral("Préférences..."), QKeySequence(),
                                     [this] { Open(); });
    // Before "Plein écran", the last entry of the menu.
    if (QAction* fullScreen = EntryOf(window.mnuAffichage, QStringLiteral("Plein écran")))
        window.mnuAffichage->insertAction(fullScreen, entry);
    window.tMain->SetCommand(QStringLiteral("Options"), [this] { Open(); });
}

fOptions* OptionsUi::Open() {
    fOptions* dialog = OpenOptionsWindow(OptionsScopeOf(app_), &main_);
    // Closing the dialog by any means restarts the blinking of the edit box.
    dialog->AfterClose = [this] { app_.cursorView->StartBlinkTimer(); };
    return dialog;
}
