// The dialog host of the edit commands: opens fEdition and fBMesures over the main window.
#pragma once

#include "editor/edit_dialogs.h"

class QWidget;
struct Application;

class QtEditDialogs : public EditDialogs {
public:
    QtEditDialogs(Application& app, QWidget* mainWindow) : app_(app), mainWindow_(mainWindow) {}

    void ShowRangeDialog(int mode, int first, int last) override;
    void ShowBarDialog() override;

private:
    Application& app_;
    QWidget* mainWindow_;
};
