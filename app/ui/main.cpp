// Main: the editor's entry point.
#include "app/application.h"
#include "app/hooks.h"
#include "app/ui/program.h"
#include "files/file_types.h"
#include "files/settings_file.h"
#include "files/ui/assoc_window.h"
#include "platform/player_module.h"
#include "platform/process_runner.h"
#include "platform/program_folder.h"
#include "platform/qt/qt_choosers.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_french.h"
#include "platform/qt/qt_prompts.h"
#include "platform/qt/qt_text_clipboard.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    InstallFrenchTranslation();
    QtPrompts prompts;
    QtFileDialogs fileDialogs;
    QtChoosers choosers;
    // A portable copy keeps its settings beside itself; an installed one gives each user a folder.
    const QString executableFolder = QCoreApplication::applicationDirPath();
    Application app(ResolveProgramFolder({executableFolder, UserProgramFolder()}), prompts, fileDialogs);
    app.executableFolder = executableFolder;
    SystemProcessRunner processes;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList systemDataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    systemDataDirs.removeAll(dataHome);
    DesktopPlaces desktop{processes, dataHome, systemDataDirs};
    app.desktop = &desktop;
    app.choosers = &choosers;
    QtTextClipboard clipboard;
    app.textClipboard = &clipboard;
    // Without its settings the editor cannot run: the missing-file message has said so.
    SettingsFile settings(SettingsPath(app.programFolder), app.errors, [] { std::exit(EXIT_FAILURE); });
    app.settings = &settings;
    ConnectHooks(app);

    // The player is made when playback first needs it.
    EditorProgram program(
        app,
        [executableFolder] {
            QString error;
            std::unique_ptr<MediaPlayer> player = MakeModulePlayer(executableFolder, error);
            if (!error.isEmpty())
                std::fprintf(stderr, "Brisalto: no sound: %s\n", error.toLocal8Bit().constData());
            return player;
        },
        [executableFolder] {
            QString error;
            std::unique_ptr<NoteSounder> sounder = MakeModuleNoteSounder(executableFolder, error);
            if (!error.isEmpty())
                std::fprintf(stderr, "Brisalto: the notes entered are not heard: %s\n",
                             error.toLocal8Bit().constData());
            return sounder;
        });
    prompts.SetParent(&program.window);
    // The first start shows its registration window for a second while the types are written.
    app.hooks.RegisterFileTypes = [registerFileTypes = app.hooks.RegisterFileTypes, &program] {
        (new fAssoc(&program.window))->Open();
        program.window.ProcessEvents();
        registerFileTypes();
    };
    fileDialogs.SetParent(&program.window);
    choosers.SetParent(&program.window);
    {
        // Nothing else writes the settings while the program starts: they are read once.
        const SettingsHold startUp(settings);
        program.Start(true, CommandLineText(QCoreApplication::arguments()));
    }
    return qtApp.exec();
}
