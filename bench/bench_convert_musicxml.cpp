// Speed of brisalto-convert writing a full score (4998 events) as MusicXML, plain and compressed, whole
// process, side by side with MuseScore 3 writing the same notes from its own format (.mscx, made once from
// the same notes). The counter brisalto_per_mscore3 is the part of MuseScore's time ours takes (medians).
#include "convert_scores.h"
#include "median.h"
#include "run_seconds.h"

#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// The notes of a plain MusicXML file, with or without attributes.
int Notes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray xml = file.readAll();
    return int(xml.count("<note>") + xml.count("<note "));
}

void ConvertFullScoreToMusicXml(benchmark::State& state, const QString& suffix) {
    TestApp t;
    const QString score = WriteScore(t);
    const QString converter = QStringLiteral(BRIS_PROGRAM_DIR "/brisalto-convert");
    const QString mscore = Mscore3(state);
    if (mscore.isEmpty())
        return;
    // MuseScore's own file of the same notes, written once outside the timing.
    const QString mscx = t.Path(QStringLiteral("full.mscx"));
    if (!WriteMscx(mscore, WriteMusicXml(t), mscx)) {
        state.SkipWithError("mscore3 cannot write its own file");
        return;
    }
    const QString ours = t.Path(QStringLiteral("brisalto.") + suffix);
    const QString theirs = t.Path(QStringLiteral("mscore3.") + suffix);
    std::vector<double> oursRuns;
    std::vector<double> theirsRuns;
    if (!RunSideBySide(state, {converter, {score, ours}, ours},
                       {mscore, {QStringLiteral("-o"), theirs, mscx}, theirs}, oursRuns, theirsRuns)) {
        return;
    }
    if (suffix == QLatin1String("musicxml") && (Notes(ours) != kEvents || Notes(theirs) != kEvents)) {
        state.SkipWithError("the two files do not hold the 4998 notes");
        return;
    }
    state.counters["brisalto_ms"] = 1000 * Median(oursRuns);
    state.counters["mscore3_ms"] = 1000 * Median(theirsRuns);
    state.counters["brisalto_per_mscore3"] = Median(oursRuns) / Median(theirsRuns);
    state.counters["brisalto_kB"] = QFile(ours).size() / 1024.0;
}

void BM_ConvertFullScoreToMusicXml(benchmark::State& state) {
    ConvertFullScoreToMusicXml(state, QStringLiteral("musicxml"));
}
BENCHMARK(BM_ConvertFullScoreToMusicXml)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ConvertFullScoreToMxl(benchmark::State& state) {
    ConvertFullScoreToMusicXml(state, QStringLiteral("mxl"));
}
BENCHMARK(BM_ConvertFullScoreToMxl)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
