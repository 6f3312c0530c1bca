// Running a program to its end for the converter tests.
#include "support/program_run.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

ProgramRun RunProgram(const QString& program, const QStringList& arguments, QProcessEnvironment environment) {
    // Qt warns on stderr without a runtime folder; the converter's own lines are what is checked.
    QTemporaryDir runtime;
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.errors = QStringLiteral("did not finish");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QString Event(int kind, int position, bool rest, int bar, bool slur) {
    return QStringLiteral("%1¤%2¤4¤1¤0¤Faux¤%3¤Faux¤¤0¤%4¤¤%5¤")
        .arg(kind)
        .arg(position)
        .arg(rest ? QStringLiteral("Vrai") : QStringLiteral("Faux"))
        .arg(bar)
        .arg(slur ? QStringLiteral("Vrai") : QStringLiteral("Faux"));
}
