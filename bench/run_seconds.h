// Running a program of the benchmarks to its end, offscreen, and timing it.
#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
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

// MuseScore's own file (.mscx) of the notes of `musicXml`, written once at `mscx` outside any timing, so
// that MuseScore is timed converting its own format (its MusicXML import is most of a conversion from
// MusicXML); false when it cannot write it.
inline bool WriteMscx(const QString& mscore, const QString& musicXml, const QString& mscx) {
    return RunSeconds(mscore, {QStringLiteral("-o"), mscx, musicXml}, mscx) >= 0;
}

// One run of each program a benchmark iteration, ours timed as the iteration; false (the benchmark skipped
// with the reason) when either fails.
struct TimedRun {
    QString program;
    QStringList arguments;
    QString output;
};
inline bool RunSideBySide(benchmark::State& state, const TimedRun& ours, const TimedRun& theirs,
                          std::vector<double>& oursRuns, std::vector<double>& theirsRuns) {
    for (auto _ : state) {
        const double oursSeconds = RunSeconds(ours.program, ours.arguments, ours.output);
        const double theirsSeconds = RunSeconds(theirs.program, theirs.arguments, theirs.output);
        if (oursSeconds < 0 || theirsSeconds < 0) {
            state.SkipWithError(oursSeconds < 0 ? "brisalto-convert failed" : "mscore3 failed");
            return false;
        }
        state.SetIterationTime(oursSeconds);
        oursRuns.push_back(oursSeconds);
        theirsRuns.push_back(theirsSeconds);
    }
    return true;
}

// MuseScore 3's program, or the empty text with the benchmark skipped when it is not installed.
inline QString Mscore3(benchmark::State& state) {
    const QString mscore = QStandardPaths::findExecutable(QStringLiteral("mscore3"));
    if (mscore.isEmpty())
        state.SkipWithError("mscore3 is not installed (apt-get install musescore3)");
    return mscore;
}
