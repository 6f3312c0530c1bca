// The loop of a passage rendered through FluidSynth to a WAV file: three passes at half speed after a
// count-in bar, its length and the times its clicks and its notes are heard.
#include "midi/loop_file.h"
#include "midi/midi_fixture.h"
#include "platform/fluidsynth/midi_timing.h"
#include "platform/fluidsynth/wav_render.h"
#include "support/wav_file.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace midi_test {
namespace {

// Quiet enough to count as silence, loud enough to be a sound.
constexpr float kSilence = 0.002f;
constexpr float kSound = 0.02f;

// The seconds at which a sound starts after at least `quietSeconds` of silence (or at the start): the
// first frame above silence of a sound that grows loud.
std::vector<double> OnsetsAfterSilence(const WavSound& wav, double quietSeconds) {
    std::vector<double> onsets;
    const size_t frames = wav.samples.size() / size_t(wav.channels);
    const size_t quietFrames = size_t(quietSeconds * wav.sampleRate);
    size_t quiet = quietFrames;
    std::optional<size_t> start;
    for (size_t f = 0; f < frames; ++f) {
        float level = 0;
        for (int c = 0; c < wav.channels; ++c)
            level = std::max(level, std::fabs(wav.samples[f * wav.channels + c]));
        if (level < kSilence) {
            ++quiet;
            continue;
        }
        if (quiet >= quietFrames)
            start = f;
        quiet = 0;
        if (start && level >= kSound) {
            onsets.push_back(double(*start) / wav.sampleRate);
            start.reset();
        }
    }
    return onsets;
}

// The sounds start at `expected` seconds, each within 20 ms.
void ExpectOnsets(const WavSound& wav, const std::vector<double>& expected) {
    const std::vector<double> heard = OnsetsAfterSilence(wav, 0.3);
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(heard[i], expected[i], 0.02) << "sound " << i;
}

class LoopRenderTest : public MidiTest {
protected:
    LoopRenderTest() {
        score.Tempo = 120;
        score.TimeSigBeats = 4;
        score.TimeSigUnit = 4;
        // Before the passage a note that must not sound; the passage (records 3..6) a quarter, two eighths
        // and a quarter rest: three beats, 3 s at half speed; after it another note left out.
        AddAll({Ev{2, 12}, Ev{2, 9}, Ev{3, 8}, Ev{3, 7}, Ev{2, 15, false, true}, Ev{2, 5}});
    }
    std::optional<WavSound> Render(const LoopOptions& options, LoopFile& loop) {
        MidiContext context = Context();
        EXPECT_TRUE(BuildLoopFile(context, 3, 6, options, loop));
        EXPECT_EQ(score.Tempo, 120) << "the tempo changed";
        const QString wav = dir.filePath(QStringLiteral("loop.wav"));
        QString error;
        if (!RenderMidiToWav(loop.bytes, wav, error)) {
            ADD_FAILURE() << error.toStdString();
            return std::nullopt;
        }
        return ReadWav(wav);
    }

    QTemporaryDir dir;
};

TEST_F(LoopRenderTest, ThreePassesAtHalfSpeedAfterACountInLastTheirTimeAndClickOnEveryBeat) {
    // The notes silenced (melody volume 0): only the clicks are heard.
    midi.MainVolumeCode = QStringLiteral("00");
    LoopFile loop;
    const std::optional<WavSound> wav = Render({3, 0.5, true, true}, loop);
    ASSERT_TRUE(wav.has_value());
    EXPECT_DOUBLE_EQ(loop.countInSeconds, 4.0);
    EXPECT_DOUBLE_EQ(loop.passSeconds, 3.0);
    // The count-in bar, three passes of three beats and the release kept after the end.
    EXPECT_NEAR(wav->Seconds(), 4.0 + 3 * 3.0 + kWavReleaseSeconds, 0.01);
    const std::optional<MidiTiming> timing = ReadMidiTiming(loop.bytes);
    ASSERT_TRUE(timing.has_value());
    EXPECT_NEAR(timing->EndSeconds(), 13.0, 1e-9);

    // A click a second: four in the count-in, then three a pass, each pass from its start.
    const std::vector<double> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    ExpectOnsets(*wav, expected);
    // The count-in's first beat is accented; the passage is beats 2 to 4 of its bar, so no pass is.
    const std::vector<bool> accents = {true,  false, false, false, false, false, false,
                                       false, false, false, false, false, false};
    EXPECT_EQ(loop.accents, accents);
}

TEST_F(LoopRenderTest, EachPassStartsItsNotesAfterThePassBeforeAndItsRest) {
    LoopFile loop;
    const std::optional<WavSound> wav = Render({3, 0.5, true, false}, loop);
    ASSERT_TRUE(wav.has_value());
    EXPECT_NEAR(wav->Seconds(), 13.0 + kWavReleaseSeconds, 0.01);
    // The count-in's four clicks, then the first note of each pass after the rest that ends the one before;
    // the note before the passage is not heard.
    const std::vector<double> expected = {0, 1, 2, 3, 4, 7, 10};
    ExpectOnsets(*wav, expected);
}

TEST_F(LoopRenderTest, ThePassagesChordsComeBackWithEachPass) {
    // A C major chord on the passage's second note, from 1 s into each pass to its end; the notes silenced.
    score.Partition[4] = EventRecord(Ev{3, 8, false, false, false, 0, kCMajor});
    midi.MainVolumeCode = QStringLiteral("00");
    LoopFile loop;
    const std::optional<WavSound> wav = Render({3, 0.5, true, false}, loop);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(loop.bytes.count(QByteArray("\x92\x30\x5F", 3)), 3) << "one chord a pass";
    EXPECT_NEAR(wav->Seconds(), 13.0 + kWavReleaseSeconds, 0.01);
    // The count-in, then the chord 1 s into each pass.
    const std::vector<double> expected = {0, 1, 2, 3, 5, 8, 11};
    ExpectOnsets(*wav, expected);
}

TEST_F(LoopRenderTest, WithoutCountInTheFirstPassStartsAtOnceAndTheTimeMapFollowsEveryPass) {
    LoopFile loop;
    MidiContext context = Context();
    ASSERT_TRUE(BuildLoopFile(context, 3, 6, {3, 0.5, false, false}, loop));
    EXPECT_EQ(loop.countInSeconds, 0.0);
    // Each record ends in the same tenth of each pass: 3 at 1 s, 4 at 1.5 s, 5 at 2 s, 6 at 3 s.
    for (int pass = 0; pass < 3; ++pass)
        for (const auto& [tenth, record] : {std::pair{10, 3}, {15, 4}, {20, 5}, {30, 6}}) {
            const size_t at = size_t(pass * 30 + tenth);
            ASSERT_LT(at, midi.TimeMap.size());
            EXPECT_EQ(midi.TimeMap[at], record) << "pass " << pass << " tenth " << tenth;
        }
    EXPECT_EQ(LoopPassText(0, 3, 0.0), QStringLiteral("Passage 1"));
    EXPECT_EQ(LoopPassText(4, 3, 3.9), QStringLiteral("Décompte"));
    EXPECT_EQ(LoopPassText(4, 3, 7.0), QStringLiteral("Passage 2"));
}

TEST_F(LoopRenderTest, APassageThatStartsOffTheBeatClicksOnTheScoresBeats) {
    LoopFile loop;
    MidiContext context = Context();
    // Records 5..6, an eighth and a quarter rest (720 ticks), start an eighth after beat 3 of the bar.
    ASSERT_TRUE(BuildLoopFile(context, 5, 6, {2, 1.0, true, true}, loop));
    const std::vector<int32_t> clicks = {0, 480, 960, 1440, 1920 + 240, 1920 + 720 + 240};
    EXPECT_EQ(loop.clickTicks, clicks);
    // Records 2..6 start the bar: their first beat is accented in every pass.
    ASSERT_TRUE(BuildLoopFile(context, 2, 6, {2, 1.0, false, true}, loop));
    ASSERT_EQ(loop.accents.size(), 8u);
    EXPECT_TRUE(loop.accents[0] && loop.accents[4]);
    EXPECT_FALSE(loop.accents[1] || loop.accents[3] || loop.accents[5]);
}

TEST_F(LoopRenderTest, APassageOfRestsIsNotPlayed) {
    LoopFile loop;
    MidiContext context = Context();
    EXPECT_FALSE(BuildLoopFile(context, 6, 6, {3, 1.0, true, true}, loop));
    EXPECT_TRUE(loop.bytes.isEmpty());
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral("aucune note"))) << errors.Journal().toStdString();
}

} // namespace
} // namespace midi_test
