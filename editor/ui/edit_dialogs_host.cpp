// The dialog host of the edit commands: opens fEdition and fBMesures over the main window.
#include "editor/ui/edit_dialogs_host.h"

#include "editor/ui/bar_dialog.h"
#include "editor/ui/range_dialog.h"

void QtEditDialogs::ShowRangeDialog(int mode, int first, int last) {
    OpenRangeWindow(scope_, mainWindow_, mode, first, last);
}

void QtEditDialogs::ShowBarDialog() {
    OpenBarWindow(scope_, mainWindow_);
}
