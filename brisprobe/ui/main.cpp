// Brisprobe: the installation tester, started by the user.
#include "brisprobe/ui/component_checks.h"
#include "brisprobe/ui/probe_window.h"
#include "platform/program_folder.h"
#include "platform/qt/qt_prompts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QtPrompts prompts;
    // The folder the editor works in: an installed copy's is the user's own.
    // The player module is the one playback loads, beside the programs.
    const QString programs = QCoreApplication::applicationDirPath();
    tMain window(ComponentChecks(ResolveProgramFolder({programs, UserProgramFolder()}),
                                 [programs] { return CheckPlayerModule(programs); }),
                 prompts);
    prompts.SetParent(&window);
    window.show();
    return qtApp.exec();
}
