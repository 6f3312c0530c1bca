// Starting the programs delivered beside the editor.
#include "files/companion_programs.h"

#include "app/application.h"
#include "platform/shell.h"

void MenuCréerModèleAccordage(Application& app, DesktopShell& shell) {
    if (!shell.StartProgram(app.programFolder + QStringLiteral("/Brisforge")))
        app.errors.ReportError(12, QStringLiteral("Brisforge"),
                               QStringLiteral("Impossible de trouver le fichier 'Brisforge'"));
}
