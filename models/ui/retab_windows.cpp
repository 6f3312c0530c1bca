// The windows of re-tabulation on screen.
#include "models/ui/retab_windows.h"

#include "editor/ui/wait_window.h"
#include "models/ui/wizard_window.h"

// Keeps at most one wait window on show during re-tabulation and starts the creation wizard. The
// window deletes itself on closing and the QPointer then turns null, so progress and close calls
// do nothing once it is gone.
QtRetabWindows::~QtRetabWindows() {
    CloseWait();
}

void QtRetabWindows::OpenWait(const QString& caption, const QString& label) {
    CloseWait();
    wait_ = new fWait(scope_.core, mainWindow_);
    wait_->setAttribute(Qt::WA_DeleteOnClose);
    wait_->setWindowTitle(caption);
    wait_->SetLabel(label);
    wait_->SetProgress(0);
    wait_->Open();
}

void QtRetabWindows::SetWaitProgress(int percent) {
    if (wait_)
        wait_->SetProgress(percent);
}

void QtRetabWindows::CloseWait() {
    if (wait_)
        wait_->close();
}

void QtRetabWindows::RunWizard() {
    RunModelWizard(scope_, mainWindow_);
}
