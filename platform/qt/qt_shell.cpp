// Starting a companion program as a detached process; documents and addresses through the desktop.
#include "platform/qt/qt_shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

bool QtShell::StartProgram(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable())
        return false;
    // The program itself is the process: no shell sees the path, so no character in it can run anything.
    return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
}

bool QtShell::OpenDocument(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    // A file URL: the handler gets the path as one argument, whatever characters it holds.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool QtShell::OpenAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}
