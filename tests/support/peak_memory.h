// The peak resident memory of a program run to its end, as the kernel counts it (getrusage of the child).
#pragma once

#include <QString>
#include <QStringList>

struct MeasuredRun {
    int exitCode = -1; // -1 when it could not start or ended by a signal
    double peakMiB = 0;
    double seconds = 0;
};

// Runs `program` with `arguments` (stdout and stderr to /dev/null) and waits for it.
MeasuredRun RunAndMeasure(const QString& program, const QStringList& arguments);
