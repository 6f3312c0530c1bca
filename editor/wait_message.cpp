// ShowWaitMessage: the message a long operation shows in the middle of the main window.
#include "editor/wait_message.h"

#include "core/main_view.h"

void ShowWaitMessage(WaitMessageScope& scope, const QString& text) {
    scope.core.ImportBusy = true;
    const QString caption = text + QStringLiteral("   ");
    scope.view.ShowWaitLabel(caption);
    scope.draw.WaitTicks = 0;
    scope.draw.WaitText = caption;
}

void EndWaitMessage(WaitMessageScope& scope) {
    scope.core.ImportBusy = false;
    scope.view.HideWaitLabel();
}
