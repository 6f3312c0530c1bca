// brisalto-convert's sound outputs, run as a program: the MIDI export file read back by python3-mido,
// the WAV rendering measured, and the failures told on one line.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "files/score_file.h"
#include "support/build_folders.h"
#include "support/program_run.h"
#include "support/test_app.h"
#include "support/wav_file.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Runs the converter as a separate process on small scores and checks the MIDI or WAV file it
// leaves. WriteFixtureScore fills the records of a TestApp and saves them; the converter sees only
// that saved file, so a test that edits records must save them again before it converts. MIDI
// output goes through the Python script kMidoNotes, whose printed lines are compared as a whole
// list. WAV output is loaded with ReadWav and judged by its length, its level and, through
// Strength, its pitch. The failure cases build their own TestApp and expect exit status 1, one
// line of error and no output file.
const QString kConverter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");

// G major (F sharp), 4/4 at tempo 120: G, F, E, D repeated once (bar code 13), a quarter rest, two C
// quarters slurred into one half, a B half. 5.5 seconds of music.
QString WriteFixtureScore(TestApp& t, const QString& name) {
    InitialiseState(t.app, false);
    t.app.score.Partition[0] = QStringLiteral("Essai sonore¤Brisalto¤¤Richter en Do¤¤120¤150¤");
    // The first of the seven digits set to 1 sharpens F: the F at position 6 must come out as note
    // 78, not 77. Tests that want no sharps write 0000000 here.
    t.app.score.Partition[1] = QStringLiteral("10¤4¤4¤1000000¤¤¤¤¤¤2¤0¤");
    // The first argument is the length (0 whole, 1 half, 2 quarter, 3 eighth), the second the
    // staff position, which grows downwards: 3 is the B, note 83, and 9 the C below it, note 72.
    const QStringList events = {Event(2, 5),
                                Event(2, 6),
                                Event(3, 7),
                                Event(3, 8, false, 13),
                                Event(2, 9, true),
                                Event(2, 9),
                                Event(2, 9, false, 0, true),
                                Event(1, 3)};
    for (int i = 0; i < events.size(); ++i) {
        // Events start at record 2, so these eight fill records 2 to 9. Tests that put in their
        // own music clear or overwrite up to record 9; adding an event here means raising their
        // loop bounds too, or its note would sound in them.
        t.app.score.Partition[2 + i] = events[i];
    }
    const QString path = t.Path(name);
    SaveScore(FilesScopeOf(t.app), path, false);
    return path;
}

// At tempo 120 a quarter lasts 0.5 s: two passes of 1.5 s (two quarters, two eighths), a rest of
// 0.5 s, then two halves of 1 s each give 5.5.
constexpr double kMusicSeconds = 5.5;

// One line a note: channel, note number, start and end in seconds.
const char* const kMidoNotes = R"(
import sys, mido
f = mido.MidiFile(sys.argv[1])
print("division", f.ticks_per_beat)
for track in f.tracks:
    t = 0
    on = {}
    for m in track:
        t += m.time
        if m.type == "program_change":
            print("program", m.channel, m.program)
        elif m.type == "note_on" and m.velocity > 0:
            on[(m.channel, m.note)] = t
        elif m.type in ("note_off", "note_on"):
            start = on.pop((m.channel, m.note))
            print("note", m.channel, m.note, start * 0.5 / f.ticks_per_beat, t * 0.5 / f.ticks_per_beat)
)";

class SoundOutputTest : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so a converter that was not built
    // is reported by its path and not as a failed conversion.
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(kConverter)) << kConverter.toStdString();
        score = WriteFixtureScore(t, QStringLiteral("essai.bsl"));
    }
    // Keeps the fixture's records after SetUp, so a test can change a few of them and save under
    // another name; record 0, with its tempo of 120, stays in force.
    TestApp t;
    QString score;
};

TEST_F(SoundOutputTest, MidiFilePlaysTheScoreWithRepeatsAndKey) {
    const QString mid = t.Path(QStringLiteral("essai.mid"));
    const ProgramRun convert = RunProgram(kConverter, {score, mid});
    ASSERT_EQ(convert.exitCode, 0) << convert.errors.toStdString();
    EXPECT_EQ(convert.errors, QString());
    ASSERT_TRUE(t.ReadFile(mid).startsWith("MThd"));

    const ProgramRun mido = RunProgram(kPython, {QStringLiteral("-c"), QString::fromLatin1(kMidoNotes), mid});
    // The script stops with an error when a note ends that was not sounding, so this status also
    // checks that note ends match note starts.
    ASSERT_EQ(mido.exitCode, 0) << "python3-mido cannot read the file: " << mido.errors.toStdString();
    // Notes are listed as they end, in seconds counted at a fixed 0.5 a beat: 480 ticks print as
    // 0.5. The first four return 1.5 s later for the repeat, the rest is the gap from 3.0 to 3.5,
    // and the slurred quarters are a single note from 3.5 to 4.5.
    const QStringList expected = {
        "division 480",      "program 0 22",       "program 1 16",       "note 0 79 0.0 0.5",
        "note 0 78 0.5 1.0", "note 0 76 1.0 1.25", "note 0 74 1.25 1.5", "note 0 79 1.5 2.0",
        "note 0 78 2.0 2.5", "note 0 76 2.5 2.75", "note 0 74 2.75 3.0", "note 0 72 3.5 4.5",
        "note 0 83 4.5 5.5",
    };
    EXPECT_EQ(mido.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected) << mido.out.toStdString();
}

// The C of the third space sounds as written, an octave above middle C (note 72), the C below the staff
// as middle C (60); the C major chord over them stays below the melody (48, 52, 55).
TEST_F(SoundOutputTest, TheStaffSoundsWhereTheTrebleClefWritesIt) {
    t.app.score.Partition[1] = QStringLiteral("10¤4¤4¤0000000¤¤¤¤¤¤2¤0¤");
    // The chord's notes are in hexadecimal: 30, 34 and 37 are the notes 48, 52 and 55 expected on
    // channel 2. They last until 1.0, through the next quarter as well.
    t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤C%30%34%37%%%%¤Faux¤");
    t.app.score.Partition[3] = Event(2, 16);
    for (int record = 4; record <= 9; ++record) {
        t.app.score.Partition[record].clear();
    }
    const QString clef = t.Path(QStringLiteral("clef.bsl"));
    SaveScore(FilesScopeOf(t.app), clef, false);
    const QString mid = t.Path(QStringLiteral("clef.mid"));
    const ProgramRun convert = RunProgram(kConverter, {clef, mid});
    ASSERT_EQ(convert.exitCode, 0) << convert.errors.toStdString();

    const ProgramRun mido = RunProgram(kPython, {QStringLiteral("-c"), QString::fromLatin1(kMidoNotes), mid});
    ASSERT_EQ(mido.exitCode, 0) << mido.errors.toStdString();
    const QStringList expected = {
        "division 480", "program 0 22", "program 1 16",      "note 0 72 0.0 0.5", "note 0 60 0.5 1.0",
        "program 2 0",  "program 3 0",  "note 2 48 0.0 1.0", "note 2 52 0.0 1.0", "note 2 55 0.0 1.0",
    };
    EXPECT_EQ(mido.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected) << mido.out.toStdString();
}

// The strength of the frequency `hertz` in the first channel's samples from `from` to `to` seconds
// (Goertzel's single-frequency transform, per sample).
double Strength(const WavSound& sound, double hertz, double from, double to) {
    // The angle the wave advances in one sample, in radians.
    const double w = 2 * std::numbers::pi * hertz / sound.sampleRate;
    double s1 = 0;
    double s2 = 0;
    const auto first = static_cast<size_t>(from * sound.sampleRate);
    const auto last = static_cast<size_t>(to * sound.sampleRate);
    for (size_t i = first; i < last; ++i) {
        // Samples of the channels are interleaved, so the step of sound.channels stays on the
        // first one. Nothing checks the bounds: the caller makes sure that the sound lasts until
        // `to`.
        const double s0 = sound.samples[i * sound.channels] + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Dividing by the number of samples makes the result independent of the window's length; an
    // empty window would divide by zero.
    return std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / double(last - first);
}

// The sound itself is at the written pitch: a whole note on the C of the third space sounds C5
// (523.25 Hz), not the C4 (261.63 Hz) an octave below.
TEST_F(SoundOutputTest, WavFileSoundsTheWrittenPitch) {
    t.app.score.Partition[1] = QStringLiteral("10¤4¤4¤0000000¤¤¤¤¤¤2¤0¤");
    t.app.score.Partition[2] = Event(0, 9);
    for (int record = 3; record <= 9; ++record) {
        t.app.score.Partition[record].clear();
    }
    const QString c5 = t.Path(QStringLiteral("c5.bsl"));
    SaveScore(FilesScopeOf(t.app), c5, false);
    const QString wav = t.Path(QStringLiteral("c5.wav"));
    const ProgramRun convert = RunProgram(kConverter, {c5, wav});
    ASSERT_EQ(convert.exitCode, 0) << convert.errors.toStdString();
    const std::optional<WavSound> sound = ReadWav(wav);
    ASSERT_TRUE(sound.has_value());
    // The whole note lasts 2 s at tempo 120, so the window from 0.5 to 1.5 lies inside it, and
    // this check keeps Strength within the samples.
    ASSERT_GE(sound->Seconds(), 1.5);
    // The held part of the note, past its attack.
    const double written = Strength(*sound, 523.25, 0.5, 1.5);
    const double octaveBelow = Strength(*sound, 261.63, 0.5, 1.5);
    // Both pitches are compared because a C4 has an overtone at 523.25 Hz too: strength there
    // alone would not rule out a sound an octave low.
    EXPECT_GT(written, 5 * octaveBelow) << "C5 " << written << ", C4 " << octaveBelow;
}

TEST_F(SoundOutputTest, WavFileSoundsAsLongAsTheScorePlays) {
    const QString wav = t.Path(QStringLiteral("essai.wav"));
    const ProgramRun convert = RunProgram(kConverter, {score, wav});
    ASSERT_EQ(convert.exitCode, 0) << convert.errors.toStdString();
    EXPECT_EQ(convert.errors, QString());
    const std::optional<WavSound> sound = ReadWav(wav);
    ASSERT_TRUE(sound.has_value());
    // A skipped repeat would shorten the sound by 1.5 s, far beyond this margin. The level checks
    // below fail a file of the right length that is silent.
    EXPECT_NEAR(sound->Seconds(), kMusicSeconds, 0.2);
    EXPECT_GT(sound->Peak(), 0.03f);
    EXPECT_GT(sound->Rms(), 0.003);
}

TEST_F(SoundOutputTest, SuffixChoosesTheOutputWhateverItsCase) {
    const QString wav = t.Path(QStringLiteral("ESSAI.WAV"));
    const ProgramRun convert = RunProgram(kConverter, {score, wav});
    ASSERT_EQ(convert.exitCode, 0) << convert.errors.toStdString();
    // Reading the file back shows that it holds a sound, not just that something was written under
    // the name.
    EXPECT_TRUE(ReadWav(wav).has_value());
}

// One way to fail: `output` is relative to the test's folder, and the two flags change the score
// given to the converter.
struct FailureCase {
    const char* name;
    const char* output;
    bool restsOnly;
    bool missingScore;
};

class SoundOutputFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SoundOutputFailure, OneLineOnStandardErrorAndStatusOne) {
    TestApp t;
    QString score = WriteFixtureScore(t, QStringLiteral("essai.bsl"));
    if (GetParam().restsOnly) {
        t.app.score.Partition[1] = QStringLiteral("10¤4¤4¤0000000¤¤¤¤¤¤2¤0¤");
        for (int record = 2; record <= 9; ++record) {
            // Each of the eight fixture events is replaced, so no note is left to play.
            t.app.score.Partition[record] = Event(2, 9, true);
        }
        score = t.Path(QStringLiteral("silence.bsl"));
        SaveScore(FilesScopeOf(t.app), score, false);
    }
    if (GetParam().missingScore) {
        // This path is never saved to, so the converter is given a score that does not exist.
        score = t.Path(QStringLiteral("absent.bsl"));
    }
    const QString output = t.Path(QString::fromLatin1(GetParam().output));
    const ProgramRun convert = RunProgram(kConverter, {score, output});
    EXPECT_EQ(convert.exitCode, 1);
    // One newline in all: a second message, even a warning, fails the case.
    EXPECT_EQ(convert.errors.count(QLatin1Char('\n')), 1) << convert.errors.toStdString();
    EXPECT_TRUE(convert.errors.startsWith(QStringLiteral("brisalto-convert: ")))
        << convert.errors.toStdString();
    EXPECT_FALSE(QFile::exists(output));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, SoundOutputFailure,
    testing::Values(FailureCase{"MidiIntoMissingFolder", "no/such/folder/out.mid", false, false},
                    FailureCase{"WavIntoMissingFolder", "no/such/folder/out.wav", false, false},
                    FailureCase{"MidiOfRestsOnly", "silence.mid", true, false},
                    FailureCase{"WavOfRestsOnly", "silence.wav", true, false},
                    FailureCase{"MissingScore", "out.wav", false, true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
