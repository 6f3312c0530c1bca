// Speed of brisalto-convert importing a MIDI file of 5000 notes into a score file (scan and import, the
// whole converter process), side by side with MuseScore 3 importing the same file into its own score
// format (mscore3 -o out.mscx). The counter brisalto_per_mscore3 is the ratio of the times (target 0.1
// at most); the import keeps records 2..100, as the import's limit says.
#include "core/score.h"
#include "files/document_file.h"
#include "files/score_text.h"
#include "run_seconds.h"
#include "support/test_app.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

namespace {

constexpr int kNotes = 5000;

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

// The events of the score file written: they must be the import's 99 notes.
int ImportedEvents(const QString& path) {
    std::vector<QString> partition(kRecordCount);
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok || !SplitScoreText(read.text, partition).formatValid)
        return -1;
    int events = 0;
    while (events + 2 <= kLastRecord && !partition[events + 2].isEmpty())
        ++events;
    return events;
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
    double oursTotal = 0;
    double theirsTotal = 0;
    for (auto _ : state) {
        const double oursSeconds = RunSeconds(converter, {tune, ours}, ours);
        const double theirsSeconds = RunSeconds(mscore, {QStringLiteral("-o"), theirs, tune}, theirs);
        if (oursSeconds < 0 || theirsSeconds < 0) {
            state.SkipWithError(oursSeconds < 0 ? "brisalto-convert failed" : "mscore3 failed");
            return;
        }
        state.SetIterationTime(oursSeconds);
        oursTotal += oursSeconds;
        theirsTotal += theirsSeconds;
    }
    if (ImportedEvents(ours) != 99) {
        state.SkipWithError("the score file does not hold the 99 notes of the import");
        return;
    }
    const double iterations = double(state.iterations());
    state.counters["brisalto_ms"] = 1000 * oursTotal / iterations;
    state.counters["mscore3_ms"] = 1000 * theirsTotal / iterations;
    state.counters["brisalto_per_mscore3"] = oursTotal / theirsTotal;
}
BENCHMARK(BM_ImportMidiFileToScore)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
