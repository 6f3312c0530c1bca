// Speed and peak memory of brisalto-convert printing a full score (4998 events) to a PDF file, side by
// side in one run with MuseScore 3 engraving the same notes to PDF from its own .mscx file (written once
// from MusicXML, outside the timing), whole processes each. The counter brisalto_per_mscore3 is the ratio
// of their times (the target is at most 0.3) and brisalto_peak_MiB the converter's peak resident memory
// (the target is under 100); mscore3_from_musicxml_ms is MuseScore's time from MusicXML, its import
// included, for comparison.
#include "convert_scores.h"
#include "run_seconds.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Measured {
    double seconds = -1;
    double peakMiB = 0;
};

// Runs a program to the end with no display; its wall time and peak resident memory, seconds -1 when
// it failed or wrote nothing at `output`.
Measured RunMeasured(const QString& program, const QStringList& arguments, const QString& output) {
    QFile::remove(output);
    std::vector<QByteArray> words{program.toLocal8Bit()};
    for (const QString& argument : arguments) {
        words.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Measured measured;
    if (child < 0) {
        return measured;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        return measured;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !QFile::exists(output)) {
        return measured;
    }
    measured.seconds = seconds;
    measured.peakMiB = usage.ru_maxrss / 1024.0;
    return measured;
}

int PdfPages(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

void BM_ConvertFullScoreToPdf(benchmark::State& state) {
    TestApp t;
    const QString score = WriteScore(t);
    const QString musicXml = WriteMusicXml(t);
    const QString converter = QStringLiteral(BRIS_PROGRAM_DIR "/brisalto-convert");
    const QString mscore = Mscore3(state);
    if (mscore.isEmpty())
        return;
    const QString ours = t.Path(QStringLiteral("brisalto.pdf"));
    const QString theirs = t.Path(QStringLiteral("mscore3.pdf"));
    // MuseScore's own file: its MusicXML import is most of a conversion from MusicXML.
    const QString mscx = t.Path(QStringLiteral("full.mscx"));
    if (!WriteMscx(mscore, musicXml, mscx)) {
        state.SkipWithError("mscore3 could not write its .mscx file");
        return;
    }
    const QString fromMusicXml = t.Path(QStringLiteral("mscore3-musicxml.pdf"));
    double oursTotal = 0;
    double theirsTotal = 0;
    double musicXmlTotal = 0;
    double peak = 0;
    for (auto _ : state) {
        const Measured o = RunMeasured(converter, {score, ours}, ours);
        const Measured m = RunMeasured(mscore, {QStringLiteral("-o"), theirs, mscx}, theirs);
        // For comparison, from MusicXML: outside the ratio.
        const Measured x = RunMeasured(mscore, {QStringLiteral("-o"), fromMusicXml, musicXml}, fromMusicXml);
        if (o.seconds < 0 || m.seconds < 0 || x.seconds < 0) {
            state.SkipWithError(o.seconds < 0 ? "brisalto-convert failed" : "mscore3 failed");
            return;
        }
        state.SetIterationTime(o.seconds);
        oursTotal += o.seconds;
        theirsTotal += m.seconds;
        musicXmlTotal += x.seconds;
        peak = std::max(peak, o.peakMiB);
    }
    const double iterations = double(state.iterations());
    state.counters["brisalto_ms"] = 1000 * oursTotal / iterations;
    state.counters["mscore3_ms"] = 1000 * theirsTotal / iterations;
    state.counters["brisalto_per_mscore3"] = oursTotal / theirsTotal;
    state.counters["mscore3_from_musicxml_ms"] = 1000 * musicXmlTotal / iterations;
    state.counters["brisalto_peak_MiB"] = peak;
    state.counters["brisalto_pages"] = PdfPages(ours);
    state.counters["mscore3_pages"] = PdfPages(theirs);
}
BENCHMARK(BM_ConvertFullScoreToPdf)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
