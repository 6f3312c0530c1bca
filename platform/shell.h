// The desktop shell as the logic asks it: start a program of the program folder as a process of its own.
#pragma once

#include <QString>

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // Starts the program file at `path` with no arguments, never through a command interpreter;
    // false when the file is missing or cannot be started.
    virtual bool StartProgram(const QString& path) = 0;
};
