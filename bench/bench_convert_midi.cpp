// Speed of brisalto-convert writing the MIDI file of a full score (4998 events), whole process, side by side
// with MuseScore 3 converting the same notes from its own format (.mscx, written once outside the timing;
// the counter brisalto_per_mscore3 is the part of MuseScore's time ours takes, medians of the runs) and, for
// comparison, from MusicXML, whose import is most of MuseScore's time; and rendering that score as WAV sound.
#include "app/initialise.h"
#include "convert_scores.h"
#include "core/score.h"
#include "files/score_file.h"
#include "median.h"
#include "platform/fluidsynth/midi_timing.h"
#include "run_seconds.h"
#include "support/test_app.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// The playing time of a MIDI file, to check both programs wrote the same music.
double PlayingSeconds(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const std::optional<MidiTiming> timing = ReadMidiTiming(file.readAll());
    return timing ? timing->EndSeconds() : -1;
}

void BM_ConvertFullScoreToMidi(benchmark::State& state) {
    TestApp t;
    const QString score = WriteScore(t);
    const QString musicXml = WriteMusicXml(t);
    const QString converter = QStringLiteral(BRIS_PROGRAM_DIR "/brisalto-convert");
    const QString mscore = Mscore3(state);
    if (mscore.isEmpty())
        return;
    const QString mscx = t.Path(QStringLiteral("full.mscx"));
    if (!WriteMscx(mscore, musicXml, mscx)) {
        state.SkipWithError("mscore3 could not write its .mscx file");
        return;
    }
    const QString ours = t.Path(QStringLiteral("brisalto.mid"));
    const QString theirs = t.Path(QStringLiteral("mscore3.mid"));
    std::vector<double> oursRuns;
    std::vector<double> theirsRuns;
    if (!RunSideBySide(state, {converter, {score, ours}, ours},
                       {mscore, {QStringLiteral("-o"), theirs, mscx}, theirs}, oursRuns, theirsRuns)) {
        return;
    }
    const QString fromMusicXml = t.Path(QStringLiteral("mscore3-musicxml.mid"));
    std::vector<double> musicXmlRuns;
    for (std::size_t i = 0; i < theirsRuns.size(); ++i) {
        musicXmlRuns.push_back(
            RunSeconds(mscore, {QStringLiteral("-o"), fromMusicXml, musicXml}, fromMusicXml));
    }
    const double oursLength = PlayingSeconds(ours);
    const double theirsLength = PlayingSeconds(theirs);
    if (std::abs(oursLength - theirsLength) > 1.0) {
        state.SkipWithError("the two MIDI files do not last as long");
        return;
    }
    // Medians of the runs, which end with a sync of the file written (ours) that a busy disk can hold up.
    state.counters["brisalto_ms"] = 1000 * Median(oursRuns);
    state.counters["mscore3_ms"] = 1000 * Median(theirsRuns);
    state.counters["brisalto_per_mscore3"] = Median(oursRuns) / Median(theirsRuns);
    state.counters["mscore3_from_musicxml_ms"] = 1000 * Median(musicXmlRuns);
    state.counters["playing_s"] = oursLength;
}
BENCHMARK(BM_ConvertFullScoreToMidi)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The same score rendered as WAV sound: times_real_time is how many times faster than it plays.
void BM_ConvertFullScoreToWav(benchmark::State& state) {
    TestApp t;
    const QString score = WriteScore(t);
    const QString converter = QStringLiteral(BRIS_PROGRAM_DIR "/brisalto-convert");
    const QString mid = t.Path(QStringLiteral("brisalto.mid"));
    const QString wav = t.Path(QStringLiteral("brisalto.wav"));
    if (RunSeconds(converter, {score, mid}, mid) < 0) {
        state.SkipWithError("brisalto-convert failed");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const double seconds = RunSeconds(converter, {score, wav}, wav);
        if (seconds < 0) {
            state.SkipWithError("brisalto-convert failed");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["times_real_time"] = PlayingSeconds(mid) * double(state.iterations()) / total;
}
BENCHMARK(BM_ConvertFullScoreToWav)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
