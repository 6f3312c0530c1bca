// Starting a companion program as a detached process.
#include "platform/qt/qt_shell.h"

#include <QFileInfo>
#include <QProcess>

bool QtShell::StartProgram(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable())
        return false;
    // The program itself is the process: no shell sees the path, so no character in it can run anything.
    return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
}
