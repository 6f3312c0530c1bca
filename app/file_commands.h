// The File commands that reach beyond the score file: the file named on the command line at start-up is
// opened as a score or handed to the import of version-1 scores.
#pragma once

#include <QString>

struct Application;

// Opens (.bsl, .BSL) or imports (.hrm, .HRM) the file named on the command line; empty does nothing.
void OpenCommandLineFile(Application& app, QString commandLine);
// Whether the command line names a score file, which OpenCommandLineFile opens.
bool NamesCommandLineScore(const QString& commandLine);
