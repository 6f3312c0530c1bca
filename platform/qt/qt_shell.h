// The desktop shell on Linux: companion programs start as detached processes, documents and addresses
// open with the desktop's default handler.
#pragma once

#include "platform/shell.h"

class QtShell : public DesktopShell {
public:
    bool StartProgram(const QString& path) override;
    bool OpenDocument(const QString& path) override;
    bool OpenAddress(const QString& address) override;
};
