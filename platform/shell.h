// The desktop shell as the logic asks it: start a program of the program folder as a process of its own,
// open a document or an address with the desktop's default handler.
#pragma once

#include <QString>

// What became of a request to open a document.
enum class OpenResult {
    Opened,    // a handler took it
    Missing,   // there is no such file
    NoHandler, // the file is there but no program of the desktop could be started for it
};

class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    // Starts the program file at `path` with no arguments, never through a command interpreter;
    // false when the file is missing or cannot be started.
    virtual bool StartProgram(const QString& path) = 0;
    // Opens the local file at `path` with the desktop's handler for its type. A shell that opens nothing
    // finds no handler for any file.
    virtual OpenResult OpenDocument(const QString& path) {
        (void)path;
        return OpenResult::NoHandler;
    }
    // Opens an address (web site, "mailto:") with the desktop's handler; false when the request fails.
    virtual bool OpenAddress(const QString& address) {
        (void)address;
        return false;
    }
};
