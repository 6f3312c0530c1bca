// The quick-open pane's entry and commands.
#include "app/ui/quick_open_ui.h"

#include "app/application.h"
#include "app/files_scope_of.h"
#include "app/ui/main_window.h"
#include "files/open_shortcuts.h"
#include "files/quick_open.h"
#include "files/ui/quick_open_pane.h"

#include <QMenu>

QuickOpenUi::QuickOpenUi(Application& app, fMain& window)
    : app_(app), window_(window), pane_(new QuickOpenPane(app.core, &ReachableDrives, &window)) {
    pane_->CloseRequested = [this] { window_.ShowQuickOpen(false); };
    pane_->WidthChanged = [this] { window_.ArrangeMainWindow(); };
    pane_->FileChosen = [this](const QString& folder, const QString& name) {
        OpenListedFile(FilesScopeOf(app_), folder, name);
    };
    window.SetQuickOpenPane(pane_);
    // The first entry of "Affichage".
    QAction* before =
        window.mnuAffichage->actions().isEmpty() ? nullptr : window.mnuAffichage->actions().first();
    QAction* entry = window.AddEntry(window.mnuAffichage, QStringLiteral("Ouverture rapide"),
                                     QKeySequence(Qt::CTRL | Qt::Key_R), [this] { Toggle(); });
    if (before)
        window.mnuAffichage->insertAction(before, entry);
}

QuickOpenUi::~QuickOpenUi() {
    // The pane goes with the window, after this.
    pane_->CloseRequested = nullptr;
    pane_->WidthChanged = nullptr;
    pane_->FileChosen = nullptr;
}

void QuickOpenUi::Toggle() {
    window_.ShowQuickOpen(!window_.QuickOpenVisible());
}
