// The Aide menu's pages, the About box's links and the installation tester, opened through the desktop.
#pragma once

#include <QString>

class DesktopShell;
class ErrorReporter;

struct HelpScope {
    // The folder of Aide/.
    const QString& programFolder;
    // The folder of the programs: Brisprobe is beside the editor.
    const QString& executableFolder;
    DesktopShell& shell;
    ErrorReporter& errors;
};

// "Géneral" and "Edition d'une partition": opens Aide/<page> with the desktop's handler; with source
// "Aide", code 12 when the page is missing and code 13 when no browser could be started for it.
void OpenHelpPage(HelpScope& scope, const QString& page);
inline const QString kGeneralHelpPage = QStringLiteral("General.htm");
inline const QString kEditionHelpPage = QStringLiteral("Edition.htm");

// Starts Brisprobe from the programs' folder; code 11 when it is missing or cannot start.
void RunTester(HelpScope& scope);

// The About box's links: the web site (code 13 on failure) and "mailto:" + the e-mail address (code 14).
void OpenWebSite(HelpScope& scope, const QString& address);
void WriteToAuthor(HelpScope& scope, const QString& address);
