// The file named on the command line at start-up.
#pragma once

#include <QString>

struct FilesScope;

// The path named by a command line. The registered open command puts it in double quotes; the Linux
// desktop passes it bare, so a line not already quoted is quoted first.
QString CommandLinePath(const QString& commandLine);
// Opens (.bsl, .BSL) or imports (.hrm, .HRM) the file named on the command line; empty does nothing.
void OpenCommandLineFile(const FilesScope& scope, QString commandLine);
