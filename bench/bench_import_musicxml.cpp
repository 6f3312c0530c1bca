// Speed of brisalto-convert importing the MusicXML of a full score (4998 notes) into a score file, whole
// process, side by side with MuseScore 3 importing the same file into its own format (the counter
// brisalto_per_mscore3 is the part of MuseScore's time ours takes, medians of the runs).
#include "convert_scores.h"
#include "files/document_file.h"
#include "files/score_text.h"
#include "median.h"
#include "run_seconds.h"

#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// The events of the score file written: every note of the MusicXML file must be there.
int ImportedEvents(const QString& path) {
    std::vector<QString> partition(kRecordCount);
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok || !SplitScoreText(read.text, partition).formatValid)
        return -1;
    int events = 0;
    while (2 + events <= kLastRecord && !partition[static_cast<size_t>(2 + events)].isEmpty())
        ++events;
    return events;
}

void BM_ImportFullScoreMusicXml(benchmark::State& state) {
    TestApp t;
    const QString musicXml = WriteMusicXml(t);
    const QString converter = QStringLiteral(BRIS_PROGRAM_DIR "/brisalto-convert");
    const QString mscore = Mscore3(state);
    if (mscore.isEmpty())
        return;
    const QString ours = t.Path(QStringLiteral("brisalto.bsl"));
    const QString theirs = t.Path(QStringLiteral("mscore3.mscx"));
    std::vector<double> oursRuns;
    std::vector<double> theirsRuns;
    if (!RunSideBySide(state, {converter, {musicXml, ours}, ours},
                       {mscore, {QStringLiteral("-o"), theirs, musicXml}, theirs}, oursRuns, theirsRuns)) {
        return;
    }
    if (ImportedEvents(ours) != kEvents) {
        state.SkipWithError("the score file does not hold every note");
        return;
    }
    state.counters["brisalto_ms"] = 1000 * Median(oursRuns);
    state.counters["mscore3_ms"] = 1000 * Median(theirsRuns);
    state.counters["brisalto_per_mscore3"] = Median(oursRuns) / Median(theirsRuns);
}
BENCHMARK(BM_ImportFullScoreMusicXml)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
