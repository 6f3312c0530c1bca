// Main: the editor's entry point.
#include "core/application.h"
#include "core/ui/main_window.h"
#include "core/ui/program.h"
#include "editor/ui/score_editor_view.h"
#include "files/settings_file.h"
#include "midi/ui/playback_ui.h"
#include "platform/fluidsynth/fluid_player.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_prompts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    // The standard dialogs in French, like the rest of the program.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtApp.installTranslator(&qtFrench);
    QtPrompts prompts;
    QtFileDialogs fileDialogs;
    Application app(QCoreApplication::applicationDirPath(), prompts, fileDialogs);
    // Without its settings the editor cannot run: the missing-file message has said so.
    SettingsFile settings(SettingsPath(app.programFolder), app.errors, [] { std::exit(EXIT_FAILURE); });
    app.settings = &settings;
    ConnectHooks(app);

    fMain window(app);
    app.view = &window;
    prompts.SetParent(&window);
    fileDialogs.SetParent(&window);
    // The player is made when playback first needs it.
    PlaybackUi playback(app, *window.tPlay, *window.ScoreEditor(), &window,
                        [] { return std::unique_ptr<MediaPlayer>(std::make_unique<FluidPlayer>()); });
    ConnectPlayback(app, window, playback);
    StartUp(app, window);
    window.StartTimers(CommandLineText(QCoreApplication::arguments()));
    return qtApp.exec();
}
