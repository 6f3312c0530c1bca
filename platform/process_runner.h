// Running a helper program of the desktop and waiting for it: the program and its arguments as a list,
// never a command line a shell would read.
#pragma once

#include <QString>
#include <QStringList>

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // The full path of `program` found on the PATH, or the empty text when it is not installed.
    virtual QString Find(const QString& program) const = 0;
    // Runs `program` with `arguments` and waits for it; its exit code, or -1 when it could not run.
    virtual int Run(const QString& program, const QStringList& arguments) = 0;
};

// The real processes.
class SystemProcessRunner : public ProcessRunner {
public:
    QString Find(const QString& program) const override;
    int Run(const QString& program, const QStringList& arguments) override;
};
