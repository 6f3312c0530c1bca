// Speed of brisalto-convert writing the MIDI file of a full score (4998 events), side by side with
// MuseScore 3 converting the same notes from MusicXML (the counter mscore3_per_brisalto is the ratio),
// and rendering that score as WAV sound.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "files/score_file.h"
#include "platform/fluidsynth/midi_timing.h"
#include "support/test_app.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int kEvents = kLastRecord - 2;
constexpr int kTempo = 300;
const char* const kSteps[] = {"C", "D", "E", "F", "G", "A", "B"};

// Event i: an eighth then two sixteenths in every beat, climbing C to B in octave 3 then octave 4.
struct BenchNote {
    int step;
    int octave;
    bool eighth;
};

BenchNote NoteOf(int i) {
    return BenchNote{i % 7, 3 + (i / 7) % 2, i % 3 == 0};
}

// Staff positions: middle C (octave 4) at 9, one position a degree, C of octave 3 at 16.
int StaffPosition(const BenchNote& note) {
    return (note.octave == 4 ? 9 : 16) - note.step;
}

QString WriteScore(TestApp& t) {
    InitialiseState(t.app, false);
    t.app.score.Partition[0] = QStringLiteral("Banc d'essai¤Brisalto¤¤Richter en Do¤¤%1¤150¤").arg(kTempo);
    for (int i = 0; i < kEvents; ++i) {
        const BenchNote note = NoteOf(i);
        t.app.score.Partition[2 + i] = QStringLiteral("%1¤%2¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤")
                                           .arg(note.eighth ? 3 : 4)
                                           .arg(StaffPosition(note));
    }
    const QString path = t.Path(QStringLiteral("full.bsl"));
    SaveScore(FilesScopeOf(t.app), path, false);
    return path;
}

QString WriteMusicXml(const TestApp& t) {
    QString xml = QString::fromLatin1(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE score-partwise PUBLIC "-//Recordare//DTD MusicXML 3.1 Partwise//EN" "http://www.musicxml.org/dtds/partwise.dtd">
<score-partwise version="3.1">
<part-list><score-part id="P1"><part-name>Harmonica</part-name>
<score-instrument id="P1-I1"><instrument-name>Harmonica</instrument-name></score-instrument>
<midi-instrument id="P1-I1"><midi-channel>1</midi-channel><midi-program>23</midi-program></midi-instrument>
</score-part></part-list>
<part id="P1">
<measure number="1"><attributes><divisions>4</divisions><key><fifths>0</fifths></key>
<time><beats>4</beats><beat-type>4</beat-type></time><clef><sign>G</sign><line>2</line></clef></attributes>
<sound tempo="%1"/>
)")
                      .arg(kTempo);
    int measure = 1;
    int divisions = 0;
    for (int i = 0; i < kEvents; ++i) {
        const BenchNote note = NoteOf(i);
        const int duration = note.eighth ? 2 : 1;
        xml += QStringLiteral("<note><pitch><step>%1</step><octave>%2</octave></pitch><duration>%3</duration>"
                              "<voice>1</voice><type>%4</type></note>\n")
                   .arg(QLatin1String(kSteps[note.step]))
                   .arg(note.octave)
                   .arg(duration)
                   .arg(note.eighth ? QStringLiteral("eighth") : QStringLiteral("16th"));
        divisions += duration;
        if (divisions == 16 && i + 1 < kEvents) {
            divisions = 0;
            xml += QStringLiteral("</measure>\n<measure number=\"%1\">\n").arg(++measure);
        }
    }
    xml += QStringLiteral("</measure></part></score-partwise>\n");
    const QString path = t.Path(QStringLiteral("full.musicxml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(xml.toUtf8());
    }
    return path;
}

// Runs a converter to the end; the seconds it took, or a negative number when it failed.
double RunSeconds(const QString& program, const QStringList& arguments, const QString& output) {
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
    const QString mscore = QStandardPaths::findExecutable(QStringLiteral("mscore3"));
    if (mscore.isEmpty()) {
        state.SkipWithError("mscore3 is not installed (apt-get install musescore3)");
        return;
    }
    const QString ours = t.Path(QStringLiteral("brisalto.mid"));
    const QString theirs = t.Path(QStringLiteral("mscore3.mid"));
    double oursTotal = 0;
    double theirsTotal = 0;
    for (auto _ : state) {
        const double oursSeconds = RunSeconds(converter, {score, ours}, ours);
        const double theirsSeconds = RunSeconds(mscore, {QStringLiteral("-o"), theirs, musicXml}, theirs);
        if (oursSeconds < 0 || theirsSeconds < 0) {
            state.SkipWithError(oursSeconds < 0 ? "brisalto-convert failed" : "mscore3 failed");
            return;
        }
        state.SetIterationTime(oursSeconds);
        oursTotal += oursSeconds;
        theirsTotal += theirsSeconds;
    }
    const double oursLength = PlayingSeconds(ours);
    const double theirsLength = PlayingSeconds(theirs);
    if (std::abs(oursLength - theirsLength) > 1.0) {
        state.SkipWithError("the two MIDI files do not last as long");
        return;
    }
    const double iterations = double(state.iterations());
    state.counters["brisalto_ms"] = 1000 * oursTotal / iterations;
    state.counters["mscore3_ms"] = 1000 * theirsTotal / iterations;
    state.counters["mscore3_per_brisalto"] = theirsTotal / oursTotal;
    state.counters["playing_s"] = oursLength;
}
BENCHMARK(BM_ConvertFullScoreToMidi)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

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
