// Speed of brisalto-convert importing a MIDI file of 4000 notes into a score file (read, quantise and write,
// the whole converter process), side by side with MuseScore 3 importing the same file into its own score
// format (mscore3 -o out.mscx). The counter brisalto_per_mscore3 is the ratio of the medians of the runs
// (target 0.1 at most); every note of the file must be in the score.
#include "core/score.h"
#include "files/document_file.h"
#include "files/score_text.h"
#include "median.h"
#include "run_seconds.h"
#include "support/test_app.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kNotes = 4000;

QByteArray Be32(int n) {
    QByteArray out;
    for (int shift : {24, 16, 8, 0})
        out.append(static_cast<char>((n >> shift) & 0xFF));
    return out;
}

QByteArray VarLen(int ticks) {
    QByteArray out(1, static_cast<char>(ticks & 0x7F));
    while ((ticks >>= 7) != 0)
        out.prepend(static_cast<char>(0x80 | (ticks & 0x7F)));
    return out;
}

QByteArray Chunk(const char* id, const QByteArray& body) {
    return QByteArray(id) + Be32(static_cast<int>(body.size())) + body;
}

// Format 1 at 480 ticks a quarter: a tempo track, then a melody of croches and noires climbing and
// falling over two octaves, each note followed by its note-off, on channel 1.
QByteArray MelodyFile() {
    const QByteArray tempo = QByteArray::fromHex("00ff03054169722032"
                                                 "00ff510307a120"
                                                 "00ff580404021808"
                                                 "00ff2f00");
    QByteArray melody = QByteArray::fromHex("00ff03094861726d6f6e696361" // "Harmonica"
                                            "00c016");                   // program 23
    static const int kScale[] = {0, 2, 4, 5, 7, 9, 11};
    for (int i = 0; i < kNotes; ++i) {
        const int step = i % 28 < 14 ? i % 14 : 14 - i % 14;
        const int note = 60 + 12 * (step / 7) + kScale[step % 7];
        melody += QByteArray(1, '\0') + QByteArray::fromHex("90") + char(note) + char(0x64);
        melody += VarLen(i % 3 == 0 ? 480 : 240) + QByteArray::fromHex("80") + char(note) + char(0x40);
    }
    melody += QByteArray::fromHex("00ff2f00");
    return Chunk("MThd", QByteArray::fromHex("0001000201e0")) + Chunk("MTrk", tempo) + Chunk("MTrk", melody);
}

// The notes (records that are no rest) of the score file written.
int ImportedNotes(const QString& path) {
    std::vector<QString> partition(kRecordCount);
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok || !SplitScoreText(read.text, partition).formatValid)
        return -1;
    int notes = 0;
    for (int i = 2; i <= kLastRecord && !partition[i].isEmpty(); ++i)
        notes += partition[i].split(QChar(kFieldSeparator)).value(6) == QStringLiteral("False") ? 1 : 0;
    return notes;
}

void BM_ImportMidiFileToScore(benchmark::State& state) {
    TestApp t;
    const QString tune = t.WriteFile(QStringLiteral("tune.mid"), MelodyFile());
    const QString converter = QStringLiteral(BRIS_PROGRAM_DIR "/brisalto-convert");
    const QString mscore = QStandardPaths::findExecutable(QStringLiteral("mscore3"));
    if (mscore.isEmpty()) {
        state.SkipWithError("mscore3 is not installed (tools/install-bench-deps.sh)");
        return;
    }
    const QString ours = t.Path(QStringLiteral("tune.bsl"));
    const QString theirs = t.Path(QStringLiteral("tune.mscx"));
    std::vector<double> oursRuns;
    std::vector<double> theirsRuns;
    if (!RunSideBySide(state, {converter, {tune, ours}, ours},
                       {mscore, {QStringLiteral("-o"), theirs, tune}, theirs}, oursRuns, theirsRuns)) {
        return;
    }
    if (ImportedNotes(ours) != kNotes) {
        state.SkipWithError("the score file does not hold every note of the file");
        return;
    }
    state.counters["brisalto_ms"] = 1000 * Median(oursRuns);
    state.counters["mscore3_ms"] = 1000 * Median(theirsRuns);
    state.counters["brisalto_per_mscore3"] = Median(oursRuns) / Median(theirsRuns);
    state.counters["notes"] = kNotes;
}
BENCHMARK(BM_ImportMidiFileToScore)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
