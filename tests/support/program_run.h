// Running brisalto-convert (or python3) as a program, for the tests of the converter's outputs.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Debian's interpreter, where python3-mido is installed (another python3 may come first on the path).
inline const QString kPython = QStringLiteral("/usr/bin/python3");

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString errors;
};

// Runs the program to its end (two minutes at most) and gives its status and outputs; `environment` is
// the system's when not given, with a runtime folder of its own.
ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
// An event record of a note or rest of `kind` at `position`, hole 4 blown, with bar-line code `bar`.
QString Event(int kind, int position, bool rest = false, int bar = 0, bool slur = false);
