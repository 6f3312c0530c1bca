// The windows of re-tabulation on screen: the wait window fWait and the creation wizard fCreaMod.
#pragma once

#include "editor/ui/wait_window.h"
#include "models/model_scope.h"
#include "models/retab.h"

#include <QPointer>

class QtRetabWindows : public RetabWindows {
public:
    QtRetabWindows(ModelWizardScope scope, QWidget* mainWindow) : scope_(scope), mainWindow_(mainWindow) {}
    ~QtRetabWindows() override;

    void OpenWait(const QString& caption, const QString& label) override;
    void SetWaitProgress(int percent) override;
    void CloseWait() override;
    void RunWizard() override;

    fWait* WaitWindow() const { return wait_; }

private:
    ModelWizardScope scope_;
    QWidget* mainWindow_;
    QPointer<fWait> wait_;
};
