// The desktop shell on Linux: companion programs start as detached processes.
#pragma once

#include "platform/shell.h"

class QtShell : public DesktopShell {
public:
    bool StartProgram(const QString& path) override;
};
