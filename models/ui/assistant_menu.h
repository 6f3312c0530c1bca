// The model entries of the "Assistants" menu: the switches with their captions and check marks, and the
// model window they open.
#pragma once

#include "models/model_scope.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class fModèles;

class AssistantMenu : public QObject {
public:
    // Adds "Compléter le modèle", "Na pas le modifier", "Voir ou modifier le modèle", "Charger un modèle",
    // the auto-tab and the auto-note entries to `menu`, and takes over app.hooks.ShowAssistantSwitches so
    // that the reset shows the switches on them. The model window opens over `mainWindow`.
    AssistantMenu(ModelWindowScope scope, QMenu* menu, QWidget* mainWindow);

    // The entries as app.model.menu says.
    void ShowSwitches();
    // "Voir ou modifier le modèle" (and the main toolbar's "Modèle" button): a fresh model window, shown.
    void MenuShowModèle();
    fModèles* ModelWindow() const { return window_; }

    // Runs the creation wizard for the model window's "Assistant de création".
    std::function<void()> RunWizard;

    QAction* mnuBuildModèle;
    QAction* mnuUseModèle;
    QAction* mnuShowModèle;
    QAction* mnuChargerModèle;
    QAction* mnuActivAutoTab;
    QAction* mnuActivAutoNotes;

private:
    QAction* Entry(QMenu* menu, const QString& caption, std::function<void()> command, bool checkable);
    // A switch of the menu on the model and settings of the moment.
    void Switch(void (*command)(ModelState&, SettingsSource&));

    ModelWindowScope scope_;
    QWidget* mainWindow_;
    QPointer<fModèles> window_;
};
