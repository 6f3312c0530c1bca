// The file named on the command line at start-up.
#pragma once

#include <QString>

// The path named by a command line. The registered open command puts it in double quotes; the Linux
// desktop passes it bare, so a line not already quoted is quoted first.
QString CommandLinePath(const QString& commandLine);
