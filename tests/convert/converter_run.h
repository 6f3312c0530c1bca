// Running the real brisalto-convert of the program folder from a test, with limits on the child.
#pragma once

#include "support/build_folders.h"
#include "support/failing_disk.h"

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

inline const QString kConverterProgram = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");

struct ConverterRun {
    bool finished = false; // within the time allowed
    int exitCode = -1;     // -1 when it crashed or was killed
    QString errors;
};

inline ConverterRun RunConverterProgram(const QStringList& arguments, ChildLimits limits = {},
                                        int timeoutMs = 60000) {
    // Qt warns on stderr without a runtime folder; the converter's own lines are what is checked.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    SetChildLimits(process, limits);
    process.start(kConverterProgram, arguments);
    ConverterRun run;
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = run.finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Writes `bytes` as the file `name` of `dir` and gives its path.
inline QString PutInput(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

// The converter's own lines on stderr.
inline QStringList ConverterLines(const ConverterRun& run) {
    return run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .filter(QStringLiteral("brisalto-convert:"));
}
