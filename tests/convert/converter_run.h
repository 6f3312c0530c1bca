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

// The bytes of an output, or a mark that it cannot be read.
inline QByteArray ReadOutput(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes `bytes` as the whole file `path` (an earlier output, an input).
inline bool WriteOutput(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct ConverterRun {
    bool finished = false; // within the time allowed
    int exitCode = -1;     // -1 when it crashed or was killed
    QString errors;
};

// Copies the converter and the modules it loads from its folder into `folder`, where it then reads the
// settings file; gives the copy's path, or the empty text when a file cannot be copied.
inline QString CopyConverterInto(const QString& folder) {
    for (const char* file :
         {"brisalto-convert", "brisalto-convert-pictures.so", "brisalto-convert-sound.so"}) {
        if (!QFile::copy(BuiltProgramFolder() + QLatin1Char('/') + QLatin1String(file),
                         folder + QLatin1Char('/') + QLatin1String(file))) {
            return QString();
        }
    }
    return folder + QStringLiteral("/brisalto-convert");
}

inline ConverterRun RunConverterProgram(const QStringList& arguments, ChildLimits limits = {},
                                        int timeoutMs = 60000, const QString& program = kConverterProgram) {
    // Qt warns on stderr without a runtime folder; the converter's own lines are what is checked.
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    SetChildLimits(process, limits);
    process.start(program, arguments);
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
