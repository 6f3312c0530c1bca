// ShowWaitMessage: the message a long operation shows in the middle of the main window.
#include "editor/wait_message.h"

#include "app/application.h"
#include "core/main_view.h"

void ShowWaitMessage(Application& app, const QString& text) {
    app.core.ImportBusy = true;
    const QString caption = text + QStringLiteral("   ");
    if (app.view)
        app.view->ShowWaitLabel(caption);
    app.draw.WaitTicks = 0;
    app.draw.WaitText = caption;
}
