// Tests of the player where no audio output can be opened: every file fails cleanly and nothing plays.
#include "midi_bytes.h"
#include "platform/fluidsynth/fluid_player.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace midi_bytes;

namespace {

struct NoOutputCase {
    const char* name;
    std::vector<std::string> drivers;
    std::vector<std::pair<std::string, std::string>> settings;
};

class NoAudioOutput : public testing::TestWithParam<NoOutputCase> {};

TEST_P(NoAudioOutput, FilesFailAndNothingPlays) {
    FluidPlayerConfig config;
    config.audioDrivers = GetParam().drivers;
    config.audioSettings = GetParam().settings;
    testing::internal::CaptureStderr();
    FluidPlayer player(config);
    EXPECT_FALSE(player.HasAudioOutput());
    EXPECT_EQ(player.AudioDriverName(), "");

    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("score.mid"), Melody(2, 480));
    EXPECT_FALSE(player.SetFile(path));
    EXPECT_FALSE(player.Play());
    player.Pause();
    player.Stop();
    player.SetVolume(-1000);
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    EXPECT_EQ(player.CurrentPosition(), 0.0);
    EXPECT_TRUE(player.SetFile(QString()));
    // FluidSynth and ALSA tell their failures on stderr unless they are kept quiet.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoAudioOutput,
                         testing::Values(
                             // FluidSynth would take the name and fail only later.
                             NoOutputCase{"UnknownDriverName", {"pipewire", "no-such-driver"}, {}},
                             // A known driver whose device does not exist.
                             NoOutputCase{"AlsaDeviceMissing", {"alsa"}, {{"audio.alsa.device", "hw:99,0"}}},
                             NoOutputCase{
                                 "OssDeviceMissing", {"oss"}, {{"audio.oss.device", "/nonexistent/dsp"}}}),
                         [](const testing::TestParamInfo<NoOutputCase>& info) { return info.param.name; });

TEST(NoAudioOutputMachine, DefaultPlayerAgreesWithItsProbe) {
    // Whatever this machine has, a file opens exactly when the player found an output.
    FluidPlayer player;
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("score.mid"), Melody(1, 480));
    EXPECT_EQ(player.SetFile(path), player.HasAudioOutput());
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    EXPECT_TRUE(player.SetFile(QString()));
}

} // namespace
