// The model entries of the Assistants menu.
#include "models/ui/assistant_menu.h"

#include "models/assistant_switches.h"
#include "models/ui/model_window.h"

#include <QAction>
#include <QMenu>

AssistantMenu::AssistantMenu(const ModelScope& scope, QMenu* menu, QWidget* mainWindow)
    : QObject(menu), scope_(scope), mainWindow_(mainWindow) {
    const AssistantMenuEntries& shown = scope.model.menu;
    mnuBuildModèle = Entry(
        menu, QStringLiteral("Compléter le modèle"), [this] { MenuBuildModèle(scope_); }, true);
    mnuUseModèle = Entry(
        menu, QStringLiteral("Na pas le modifier"), [this] { MenuUseModèle(scope_); }, true);
    mnuShowModèle = Entry(
        menu, QStringLiteral("Voir ou modifier le modèle"), [this] { MenuShowModèle(); }, false);
    mnuChargerModèle = Entry(
        menu, QStringLiteral("Charger un modèle"),
        [this] {
            MenuChargerModèle(scope_);
            // An open model window shows the model just loaded.
            if (window_)
                window_->RefreshModelGrid();
        },
        false);
    mnuActivAutoTab = Entry(
        menu, shown.autoTabCaption, [this] { MenuActivAutoTab(scope_); }, true);
    mnuActivAutoNotes = Entry(
        menu, shown.autoNoteCaption, [this] { MenuActivAutoNotes(scope_); }, true);
    ShowSwitches();
}

QAction* AssistantMenu::Entry(QMenu* menu, const QString& caption, std::function<void()> command,
                              bool checkable) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        command();
        ShowSwitches();
    });
    return action;
}

void AssistantMenu::ShowSwitches() {
    const AssistantMenuEntries& shown = scope_.model.menu;
    mnuBuildModèle->setChecked(shown.buildChecked);
    mnuUseModèle->setChecked(shown.useChecked);
    mnuActivAutoTab->setText(shown.autoTabCaption);
    mnuActivAutoTab->setChecked(shown.autoTabChecked);
    mnuActivAutoNotes->setText(shown.autoNoteCaption);
    mnuActivAutoNotes->setChecked(shown.autoNoteChecked);
}

void AssistantMenu::MenuShowModèle() {
    scope_.core.EditFocus = false;
    if (window_)
        window_->close();
    window_ = new fModèles(scope_, mainWindow_);
    window_->RunWizard = RunWizard;
    window_->ShowCentred();
}
