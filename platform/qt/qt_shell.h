// The desktop shell on Linux: companion programs start as detached processes, documents and addresses
// open with the desktop's opener program (xdg-open), whose exit status tells whether a handler started.
#pragma once

#include "platform/shell.h"

class QtShell : public DesktopShell {
public:
    // `opener` is the program given each document or address to open, found on the PATH.
    explicit QtShell(QString opener = QStringLiteral("xdg-open"));

    bool StartProgram(const QString& path) override;
    OpenResult OpenDocument(const QString& path) override;
    bool OpenAddress(const QString& address) override;

private:
    bool RunOpener(const QString& target);

    QString opener_;
};
