// The dialog host of the edit commands: opens fEdition and fBMesures over the main window.
#pragma once

#include "editor/edit_dialogs.h"
#include "editor/editor_scope.h"

class QWidget;

class QtEditDialogs : public EditDialogs {
public:
    // Each dialog opens over the editor's scope.
    QtEditDialogs(EditorScope& scope, QWidget* mainWindow) : scope_(scope), mainWindow_(mainWindow) {}

    void ShowRangeDialog(int mode, int first, int last) override;
    void ShowBarDialog() override;

private:
    EditorScope scope_;
    QWidget* mainWindow_;
};
