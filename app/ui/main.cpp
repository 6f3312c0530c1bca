// Main: the editor's entry point.
#include "app/assembly.h"
#include "app/ui/program.h"
#include "files/file_types.h"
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
    SystemProcessRunner processes;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QStringList systemDataDirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    systemDataDirs.removeAll(dataHome);
    QtTextClipboard clipboard;
    // Without its settings the editor cannot run: the missing-file message has said so.
    AssembledApplication assembled(
        AssemblyParts{ResolveProgramFolder({executableFolder, UserProgramFolder()}), prompts, fileDialogs,
                      executableFolder, DesktopPlaces{processes, dataHome, systemDataDirs}, &choosers,
                      &clipboard},
        [] { std::exit(EXIT_FAILURE); });
    Application& app = assembled.app;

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
    fileDialogs.SetParent(&program.window);
    choosers.SetParent(&program.window);
    {
        // Nothing else writes the settings while the program starts: they are read once.
        const SettingsHold startUp(*assembled.settingsFile);
        program.Start(true, CommandLineText(QCoreApplication::arguments()));
    }
    return qtApp.exec();
}
