// The dialog host of the main window: opens fAccord, fTexte, fPropriétés and fSignature over it.
#pragma once

#include "editor/dialog_commands.h"

class QWidget;
struct Application;

class QtScoreDialogs : public ScoreDialogs {
public:
    QtScoreDialogs(Application& app, QWidget* mainWindow) : app_(app), mainWindow_(mainWindow) {}

    void ShowChordDialog() override;
    void ShowTextDialog() override;
    void ShowPropertiesDialog() override;
    void ShowSignatureDialog() override;

private:
    Application& app_;
    QWidget* mainWindow_;
};
