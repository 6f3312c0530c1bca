// Helper programs started as processes of their own, each argument passed as it is.
#include "platform/process_runner.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// The desktop's database tools finish in well under a second; a stuck one must not hold the start-up.
constexpr int kRunTimeoutMs = 30000;

} // namespace

QString SystemProcessRunner::Find(const QString& program) const {
    return QStandardPaths::findExecutable(program);
}

int SystemProcessRunner::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted())
        return -1;
    if (!process.waitForFinished(kRunTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
