// Tests of the FluidSynth media player with no audio driver: the sound is pulled, so time is exact.
#include "midi_bytes.h"
#include "platform/fluidsynth/fluid_player.h"
#include "support/case_name.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace midi_bytes;

namespace {

constexpr int kRate = 44100;

FluidPlayerConfig PulledSound() {
    FluidPlayerConfig config;
    config.audioDrivers.clear();
    return config;
}

float Peak(const std::vector<float>& sound) {
    float peak = 0;
    for (float sample : sound) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

class FluidPlayerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(player.HasAudioOutput());
    }
    // Moves the file on by `seconds` of sound, in blocks as a driver would.
    std::vector<float> Advance(double seconds) {
        std::vector<float> all;
        for (int left = int(std::lround(seconds * kRate)); left > 0; left -= 512) {
            const std::vector<float> block = player.Render(std::min(left, 512));
            all.insert(all.end(), block.begin(), block.end());
        }
        return all;
    }
    QString Open(const QByteArray& bytes) {
        const QString path = WriteFile(dir, QStringLiteral("score.mid"), bytes);
        EXPECT_TRUE(player.SetFile(path));
        return path;
    }

    QTemporaryDir dir;
    FluidPlayer player{PulledSound()};
};

TEST_F(FluidPlayerTest, OpenedFileWaitsAtItsStart) {
    Open(Melody(8, 480));
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    Advance(0.5);
    EXPECT_EQ(player.CurrentPosition(), 0.0);
}

TEST_F(FluidPlayerTest, PositionFollowsTheRenderedSound) {
    Open(Melody(8, 480));
    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.PlayState(), PlayStatePlaying);
    for (double seconds : {0.5, 1.0, 2.5}) {
        Advance(seconds - player.CurrentPosition());
        EXPECT_NEAR(player.CurrentPosition(), seconds, 0.02);
    }
}

TEST_F(FluidPlayerTest, PositionUsesTheFilesDivision) {
    // A division of 240 ticks a quarter at 500,000 microseconds a quarter: each 480-tick note one second.
    Open(Melody(4, 480, 240));
    ASSERT_TRUE(player.Play());
    Advance(1.5);
    EXPECT_NEAR(player.CurrentPosition(), 1.5, 0.02);
}

TEST_F(FluidPlayerTest, PositionUsesTheFilesTempo) {
    // Tempo 72 as the score writes it: 833,333 microseconds a quarter at 480 ticks a quarter.
    Open(Melody(4, 480, 480, 833333));
    ASSERT_TRUE(player.Play());
    Advance(2.5);
    EXPECT_NEAR(player.CurrentPosition(), 2.5, 0.02);
}

TEST_F(FluidPlayerTest, PauseHoldsThePlaceAndPlayResumesIt) {
    Open(Melody(8, 480));
    ASSERT_TRUE(player.Play());
    Advance(1.0);
    player.Pause();
    EXPECT_EQ(player.PlayState(), PlayStatePaused);
    const double paused = player.CurrentPosition();
    Advance(1.0);
    EXPECT_EQ(player.PlayState(), PlayStatePaused);
    EXPECT_DOUBLE_EQ(player.CurrentPosition(), paused);

    ASSERT_TRUE(player.Play());
    EXPECT_EQ(player.PlayState(), PlayStatePlaying);
    Advance(0.5);
    EXPECT_NEAR(player.CurrentPosition(), paused + 0.5, 0.02);
}

TEST_F(FluidPlayerTest, StopGoesBackToTheStartAndSilences) {
    Open(Melody(8, 480));
    ASSERT_TRUE(player.Play());
    Advance(1.2);
    player.Stop();
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    EXPECT_EQ(player.CurrentPosition(), 0.0);
    Advance(0.2);
    EXPECT_EQ(Peak(Advance(0.1)), 0.0f);
    EXPECT_EQ(player.CurrentPosition(), 0.0);

    ASSERT_TRUE(player.Play());
    // Before the next block the player still holds its old tick: the start is what counts.
    EXPECT_EQ(player.CurrentPosition(), 0.0);
    Advance(0.5);
    EXPECT_EQ(player.PlayState(), PlayStatePlaying);
    EXPECT_NEAR(player.CurrentPosition(), 0.5, 0.02);
}

TEST_F(FluidPlayerTest, PlaysNotesAudibly) {
    Open(Melody(4, 480));
    ASSERT_TRUE(player.Play());
    EXPECT_GT(Peak(Advance(1.0)), 0.05f);
}

TEST_F(FluidPlayerTest, EndStopsWithThePositionAtTheEnd) {
    Open(Melody(2, 480));
    ASSERT_TRUE(player.Play());
    Advance(1.5);
    // The last note has ended; FluidSynth plays on a little while the tick runs past the file.
    EXPECT_DOUBLE_EQ(player.CurrentPosition(), 1.0);
    Advance(3.0);
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    EXPECT_DOUBLE_EQ(player.CurrentPosition(), 1.0);

    // Playing again after the end starts over.
    ASSERT_TRUE(player.Play());
    Advance(0.25);
    EXPECT_EQ(player.PlayState(), PlayStatePlaying);
    EXPECT_NEAR(player.CurrentPosition(), 0.25, 0.02);
}

TEST_F(FluidPlayerTest, EmptyPathClosesTheFile) {
    Open(Melody(4, 480));
    ASSERT_TRUE(player.Play());
    Advance(0.5);
    EXPECT_TRUE(player.SetFile(QString()));
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    EXPECT_EQ(player.CurrentPosition(), 0.0);
    EXPECT_FALSE(player.Play());
    Advance(0.1);
    EXPECT_EQ(Peak(Advance(0.1)), 0.0f);
}

TEST_F(FluidPlayerTest, AnotherFileReplacesTheFirst) {
    Open(Melody(8, 480));
    ASSERT_TRUE(player.Play());
    Advance(2.0);
    Open(Melody(1, 480, 240));
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    EXPECT_EQ(player.CurrentPosition(), 0.0);
    ASSERT_TRUE(player.Play());
    Advance(1.5);
    EXPECT_DOUBLE_EQ(player.CurrentPosition(), 1.0);
}

TEST_F(FluidPlayerTest, FilesThatCannotBeOpenedFail) {
    const QString notMidi = WriteFile(dir, QStringLiteral("notes.txt"), QByteArray("not a MIDI file at all"));
    for (const QString& path : {dir.filePath(QStringLiteral("missing.mid")), notMidi}) {
        EXPECT_FALSE(player.SetFile(path)) << path.toStdString();
        EXPECT_FALSE(player.Play());
        EXPECT_EQ(player.PlayState(), PlayStateStopped);
    }
}

TEST_F(FluidPlayerTest, TransportWithoutAFileDoesNothing) {
    player.Pause();
    player.Stop();
    EXPECT_FALSE(player.Play());
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    EXPECT_EQ(player.CurrentPosition(), 0.0);
}

struct VolumeCase {
    int hundredthsOfDecibel;
    double gain;
};

class FluidPlayerVolume : public testing::TestWithParam<VolumeCase> {};

TEST_P(FluidPlayerVolume, HundredthsOfDecibelGiveTheGain) {
    FluidPlayer player(PulledSound());
    player.SetVolume(GetParam().hundredthsOfDecibel);
    EXPECT_NEAR(player.Gain(), GetParam().gain * kFullVolumeGain, 1e-4 * kFullVolumeGain);
}

INSTANTIATE_TEST_SUITE_P(Volumes, FluidPlayerVolume,
                         testing::Values(VolumeCase{0, 1.0}, VolumeCase{-600, 0.501187},
                                         VolumeCase{-2000, 0.1}, VolumeCase{-2500, 0.0562341},
                                         VolumeCase{-10000, 1e-5}, VolumeCase{-30000, 1e-5},
                                         VolumeCase{500, 1.0}),
                         [](const testing::TestParamInfo<FluidPlayerVolume::ParamType>& info) {
                             return "Hundredths" + CaseNumber(info.param.hundredthsOfDecibel);
                         });

TEST(FluidPlayerVolumeChanges, EachChangeReachesTheSynthesizer) {
    FluidPlayer player(PulledSound());
    for (const VolumeCase& step :
         {VolumeCase{-2000, 0.1}, VolumeCase{-2000, 0.1}, VolumeCase{0, 1.0}, VolumeCase{-30000, 1e-5},
          VolumeCase{-10000, 1e-5}, VolumeCase{-600, 0.501187}}) {
        player.SetVolume(step.hundredthsOfDecibel);
        EXPECT_NEAR(player.Gain(), step.gain * kFullVolumeGain, 1e-4 * kFullVolumeGain)
            << step.hundredthsOfDecibel;
    }
}

TEST(FluidPlayerVolumeSound, QuieterVolumeGivesQuieterSound) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("score.mid"), Melody(2, 480));
    float peaks[2] = {0, 0};
    const int volumes[2] = {0, -2000};
    for (int i = 0; i < 2; ++i) {
        FluidPlayer player(PulledSound());
        player.SetVolume(volumes[i]);
        ASSERT_TRUE(player.SetFile(path));
        ASSERT_TRUE(player.Play());
        peaks[i] = Peak(player.Render(kRate / 2));
    }
    ASSERT_GT(peaks[0], 0.0f);
    EXPECT_NEAR(peaks[1] / peaks[0], 0.1, 0.01);
}

} // namespace
