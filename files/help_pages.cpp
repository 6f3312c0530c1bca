// Opening the help pages and the About box's addresses, starting the installation tester.
#include "files/help_pages.h"

#include "core/errors.h"
#include "platform/shell.h"

void OpenHelpPage(HelpScope& scope, const QString& page) {
    switch (scope.shell.OpenDocument(scope.programFolder + QStringLiteral("/Aide/") + page)) {
    case OpenResult::Opened:
        break;
    case OpenResult::Missing:
        scope.errors.ReportError(12, QStringLiteral("Aide"),
                                 QStringLiteral("Impossible de trouver le fichier '") + page + u'\'');
        break;
    case OpenResult::NoHandler:
        scope.errors.ReportError(13, QStringLiteral("Aide"),
                                 QStringLiteral("Impossible d'ouvrir le navigateur internet par défaut."));
        break;
    }
}

void RunTester(HelpScope& scope) {
    if (!scope.shell.StartProgram(scope.executableFolder + QStringLiteral("/Brisprobe")))
        scope.errors.ReportError(11, QStringLiteral("Brisprobe"),
                                 QStringLiteral("Impossible de trouver le fichier 'Brisprobe'"));
}

void OpenWebSite(HelpScope& scope, const QString& address) {
    if (!scope.shell.OpenAddress(address))
        scope.errors.ReportError(13, QStringLiteral("Brisalto"),
                                 QStringLiteral("Impossible d'ouvrir le navigateur internet par défaut."));
}

void WriteToAuthor(HelpScope& scope, const QString& address) {
    if (!scope.shell.OpenAddress(QStringLiteral("mailto:") + address))
        scope.errors.ReportError(14, QStringLiteral("Brisalto"),
                                 QStringLiteral("Impossible d'ouvrir le logiciel de messagerie par défaut."));
}
