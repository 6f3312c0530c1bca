// Brisprobe: the installation tester, started by the user.
#include "brisprobe/ui/component_checks.h"
#include "brisprobe/ui/probe_window.h"
#include "platform/qt/qt_prompts.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QtPrompts prompts;
    tMain window(ComponentChecks(QCoreApplication::applicationDirPath()), prompts);
    prompts.SetParent(&window);
    window.show();
    return qtApp.exec();
}
