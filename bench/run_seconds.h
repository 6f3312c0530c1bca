// Running converter programs to their end for the benchmarks that time whole processes.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <vector>

// Runs a converter to the end; the seconds it took, or a negative number when it failed.
inline double RunSeconds(const QString& program, const QStringList& arguments, const QString& output) {
    QFile::remove(output);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0 || !QFile::exists(output)) {
        return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

// One conversion of each program a benchmark iteration, ours timed for the benchmark; each command is the
// program, its arguments, then the file it must write. The seconds of every run of each. False, with the
// state's error set, when a run failed.
struct SideBySideRuns {
    std::vector<double> ours;
    std::vector<double> theirs;
};
inline bool RunSideBySide(benchmark::State& state, const QStringList& ours, const QStringList& theirs,
                          SideBySideRuns& runs) {
    for (auto _ : state) {
        const double oursSeconds = RunSeconds(ours[0], ours.mid(1, ours.size() - 2), ours.last());
        const double theirsSeconds = RunSeconds(theirs[0], theirs.mid(1, theirs.size() - 2), theirs.last());
        if (oursSeconds < 0 || theirsSeconds < 0) {
            state.SkipWithError(oursSeconds < 0 ? "brisalto-convert failed" : "mscore3 failed");
            return false;
        }
        state.SetIterationTime(oursSeconds);
        runs.ours.push_back(oursSeconds);
        runs.theirs.push_back(theirsSeconds);
    }
    return true;
}
