// Starting a companion program as a detached process; documents and addresses through the desktop.
#include "platform/qt/qt_shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <utility>

namespace {

// xdg-open either hands the request over and ends (0, or an error status when no program can take it) or
// runs the handler itself and ends only with it: still running after this long, a handler has started.
constexpr int kOpenerVerdictMs = 3000;

} // namespace

QtShell::QtShell(QString opener) : opener_(std::move(opener)) {}

bool QtShell::StartProgram(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable())
        return false;
    // The program itself is the process: no shell sees the path, so no character in it can run anything.
    return QProcess::startDetached(file.absoluteFilePath(), {}, file.absolutePath());
}

OpenResult QtShell::OpenDocument(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return OpenResult::Missing;
    // A file URL: the handler gets the path as one argument, whatever characters it holds.
    return RunOpener(QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded))
               ? OpenResult::Opened
               : OpenResult::NoHandler;
}

bool QtShell::OpenAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid())
        return false;
    return RunOpener(url.toString(QUrl::FullyEncoded));
}

// NOTE: QDesktopServices::openUrl answers true as soon as xdg-open starts, even when it then finds no
// program, so the opener is run here and its exit status read.
bool QtShell::RunOpener(const QString& target) {
    // No parent: a handler still running when the editor ends is not killed with it.
    auto* process = new QProcess;
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(opener_, {target});
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (!process->waitForFinished(kOpenerVerdictMs)) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}
