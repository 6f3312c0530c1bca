// Starting the programs delivered beside the editor.
#include "files/companion_programs.h"

#include "files/files_scope.h"
#include "platform/shell.h"

void MenuCréerModèleAccordage(FilesScope& scope, DesktopShell& shell) {
    if (!shell.StartProgram(scope.executableFolder + QStringLiteral("/Brisforge")))
        scope.errors.ReportError(12, QStringLiteral("Brisforge"),
                                 QStringLiteral("Impossible de trouver le fichier 'Brisforge'"));
}
