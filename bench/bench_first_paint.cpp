// Launch to first picture under a display server of its own (Xvfb): Brisalto started with the full score
// (4998 events) on its command line, timed to the first paint of the score's notes it reports
// (BRISALTO_REPORT_FIRST_PAINT), side by side with MuseScore 3 started with the same notes, timed to its main
// window shown and to that window titled with the score (medians of the runs).
#include "convert_scores.h"
#include "core/errors.h"
#include "core/settings_source.h"
#include "files/settings_file.h"
#include "median.h"
#include "support/fake_prompts.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr int kWaitMs = 60000;
constexpr std::chrono::milliseconds kSettle(500);

int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// An Xvfb of its own, on the first free display; stopped with the object.
class DisplayServer {
public:
    DisplayServer() {
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp")});
        if (!server_.waitForStarted(kWaitMs)) {
            return;
        }
        while (!server_.canReadLine() && server_.waitForReadyRead(kWaitMs)) {
        }
        const QByteArray number = server_.readLine().trimmed();
        if (!number.isEmpty()) {
            display_ = QStringLiteral(":") + QString::fromLatin1(number);
        }
    }
    ~DisplayServer() {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
    // ":N", or empty when the server did not start.
    const QString& Display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

QProcessEnvironment DisplayEnvironment(const QString& display, const QString& runtime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

void Stop(QProcess& process) {
    process.kill();
    process.waitForFinished(kWaitMs);
}

// A copy of the editor in a folder of its own, whose settings say the file types are registered and the last
// run ended cleanly: a start shows neither the registration window nor the recovery question.
class EditorCopy {
public:
    bool Make() {
        if (!folder_.isValid()) {
            return false;
        }
        for (const char* file : {"Brisalto", "brisalto-player.so", "Param.rtf"}) {
            if (!QFile::copy(QStringLiteral(BRIS_PROGRAM_DIR "/") + QLatin1String(file), Path(file))) {
                return false;
            }
        }
        FakePrompts prompts;
        ErrorReporter errors(prompts);
        SettingsFile settings(Path("Param.rtf"), errors, {});
        settings.ChangeParamètre(FileTypesRegistered, QStringLiteral("OK"));
        settings.ChangeParamètre(CleanExit, QStringLiteral("OK"));
        QFile file(Path("Param.rtf"));
        if (!file.open(QIODevice::ReadOnly)) {
            return false;
        }
        settings_ = file.readAll();
        return errors.Journal().isEmpty();
    }
    // The settings as made: a run stopped from outside leaves them saying it did not end.
    bool ResetSettings() {
        QFile file(Path("Param.rtf"));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(settings_) == settings_.size();
    }
    QString Program() const { return Path("Brisalto"); }

private:
    QString Path(const char* file) const { return folder_.filePath(QLatin1String(file)); }

    QTemporaryDir folder_;
    QByteArray settings_;
};

// Seconds from the launch of the editor to the first paint of the score's notes; nothing when it failed.
std::optional<double> EditorFirstPaint(const EditorCopy& editor, const QString& score,
                                       const QProcessEnvironment& display) {
    QProcessEnvironment environment = display;
    environment.insert(QStringLiteral("BRISALTO_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    const int64_t launched = SteadyNs();
    // The command line as the desktop's open command gives it: the path in double quotes.
    process.start(editor.Program(), {QLatin1Char('"') + score + QLatin1Char('"')});
    const QByteArray marker("first paint of the score's notes at ");
    std::optional<double> seconds;
    while (!seconds && process.waitForReadyRead(kWaitMs)) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            const qsizetype at = line.indexOf(marker);
            if (at >= 0) {
                const int64_t painted = line.mid(at + marker.size()).split(' ').first().toLongLong();
                seconds = (painted - launched) / 1e9;
            }
        }
    }
    Stop(process);
    return seconds;
}

// Whether a shown window's name matches `pattern` on the display.
bool WindowShown(const QProcessEnvironment& display, const QString& pattern) {
    QProcess search;
    search.setProcessEnvironment(display);
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"), pattern});
    return search.waitForFinished(kWaitMs) && search.exitCode() == 0 &&
           !search.readAllStandardOutput().isEmpty();
}

struct MuseScoreTimes {
    double window = -1; // its main window shown
    double score = -1;  // that window titled with the score
};

// MuseScore 3 with a settings folder of its own: no first-start wizard, no splash, no start centre.
std::optional<MuseScoreTimes> MuseScoreStart(const QString& mscore, const QString& musicXml,
                                             const QProcessEnvironment& display) {
    QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("MuseScore"));
    QFile ini(config.filePath(QStringLiteral("MuseScore/MuseScore3.ini")));
    if (!ini.open(QIODevice::WriteOnly) ||
        ini.write(
            "[application]\nstartup\\firstStart=false\nstartup\\sessionStart=2\n\n[ui]\n"
            "application\\startup\\showSplashScreen=false\napplication\\startup\\showStartCenter=false\n"
            "application\\startup\\showTours=false\napplication\\startup\\checkUpdate=false\n"
            "application\\startup\\checkExtensionsUpdate=false\n") < 0) {
        return std::nullopt;
    }
    ini.close();
    QProcess process;
    process.setProcessEnvironment(display);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const int64_t launched = SteadyNs();
    process.start(mscore, {QStringLiteral("-c"), config.path(), musicXml});
    MuseScoreTimes times;
    const QString title = QStringLiteral("^MuseScore 3: ") + QFileInfo(musicXml).completeBaseName();
    while (times.score < 0 && (SteadyNs() - launched) / 1e6 < kWaitMs &&
           process.state() != QProcess::NotRunning) {
        if (times.window < 0 && WindowShown(display, QStringLiteral("^MuseScore 3"))) {
            times.window = (SteadyNs() - launched) / 1e9;
        }
        if (times.window >= 0 && WindowShown(display, title)) {
            times.score = (SteadyNs() - launched) / 1e9;
        }
    }
    Stop(process);
    if (times.score < 0) {
        return std::nullopt;
    }
    return times;
}

void BM_LaunchToFirstPaint(benchmark::State& state) {
    for (const char* program : {"Xvfb", "xdotool", "mscore3"}) {
        if (QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) {
            state.SkipWithError("Xvfb, xdotool and mscore3 are needed (make bench-deps)");
            return;
        }
    }
    TestApp t;
    const QString score = WriteScore(t);
    const QString musicXml = WriteMusicXml(t);
    EditorCopy editor;
    if (!editor.Make()) {
        state.SkipWithError("cannot make the copy of the editor");
        return;
    }
    DisplayServer server;
    if (server.Display().isEmpty()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    QTemporaryDir runtime;
    const QProcessEnvironment display = DisplayEnvironment(server.Display(), runtime.path());
    const QString mscore = QStandardPaths::findExecutable(QStringLiteral("mscore3"));
    std::vector<double> oursRuns;
    std::vector<double> windowRuns;
    std::vector<double> scoreRuns;
    for (auto _ : state) {
        if (!editor.ResetSettings()) {
            state.SkipWithError("cannot reset the editor's settings");
            return;
        }
        // Each program starts on a settled machine and display, not while the other one's end is cleared up.
        std::this_thread::sleep_for(kSettle);
        const std::optional<double> ours = EditorFirstPaint(editor, score, display);
        std::this_thread::sleep_for(kSettle);
        const std::optional<MuseScoreTimes> theirs = MuseScoreStart(mscore, musicXml, display);
        if (!ours || !theirs) {
            state.SkipWithError(!ours ? "Brisalto reported no first paint" : "MuseScore showed no score");
            return;
        }
        state.SetIterationTime(*ours);
        oursRuns.push_back(*ours);
        windowRuns.push_back(theirs->window);
        scoreRuns.push_back(theirs->score);
    }
    // Medians of the runs.
    state.counters["brisalto_first_paint_ms"] = 1000 * Median(oursRuns);
    state.counters["mscore3_window_ms"] = 1000 * Median(windowRuns);
    state.counters["mscore3_score_ms"] = 1000 * Median(scoreRuns);
    state.counters["brisalto_per_mscore3_window"] = Median(oursRuns) / Median(windowRuns);
}
BENCHMARK(BM_LaunchToFirstPaint)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
