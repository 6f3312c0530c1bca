// The recent entries of the File menu, shown by the logic and opening their files.
#include "app/ui/recent_menu_ui.h"

#include "app/application.h"
#include "app/files_scope_of.h"
#include "app/ui/main_window.h"
#include "files/open_shortcuts.h"

#include <QAction>
#include <QMenu>

RecentMenuUi::RecentMenuUi(Application& app, fMain& window) : app_(app) {
    QMenu* menu = window.mnuFichier;
    menu->insertSeparator(window.mnuQuitter);
    for (int slot = 1; slot <= kRecentFileCount; ++slot) {
        QAction* entry = window.AddEntry(menu, QString(), QKeySequence(),
                                         [&app, slot] { OpenRecentFile(FilesScopeOf(app), slot); });
        entry->setObjectName(QStringLiteral("mnuRécent%1").arg(slot));
        entry->setVisible(false);
        menu->insertAction(window.mnuQuitter, entry);
        mnuRécent[slot - 1] = entry;
    }
    menu->insertSeparator(window.mnuQuitter);
    app.recentMenu.Wire(*this);
}

RecentMenuUi::~RecentMenuUi() {
    app_.recentMenu.Unwire(*this);
}

void RecentMenuUi::ShowRecentEntry(int slot, const QString& caption, bool shown) {
    if (slot < 1 || slot > kRecentFileCount)
        return;
    mnuRécent[slot - 1]->setText(caption);
    mnuRécent[slot - 1]->setVisible(shown);
}
