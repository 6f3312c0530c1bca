// Assembling the editor: the hooks between the subsystems and the start-up steps of Main.
#include "core/ui/program.h"

#include "core/application.h"
#include "core/initialise.h"
#include "core/ui/main_window.h"
#include "files/backup.h"
#include "files/score_file.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"

#include <QScreen>

void ConnectHooks(Application& app) {
    app.hooks.LoadBackup = [&app] { LoadBackup(app); };
    app.hooks.SaveBackup = [&app] { SaveBackup(app); };
    app.hooks.MenuEnregistrer = [&app] { MenuEnregistrer(app); };
    app.hooks.ResetDrawingState = [&app] {
        ResetLayoutState(app.layout);
        ResetEventDrawState(app.eventDraw);
    };
}

void StartUp(Application& app, fMain& window, bool maximised) {
    InitialiseState(app, true);
    if (maximised) {
        // Without a window manager a maximised window keeps its own size: start at the screen's size.
        if (const QScreen* screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
    } else
        window.show();
    window.ProcessEvents();
    window.RedrawScore();
    ShowHint(app, 1);
}

QString CommandLineText(const QStringList& arguments) {
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString SettingsPath(const QString& programFolder) {
    return programFolder + QStringLiteral("/Param.rtf");
}
