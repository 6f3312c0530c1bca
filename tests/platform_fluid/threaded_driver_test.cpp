// The player with a real audio driver rendering on its own thread: FluidSynth's "file" driver stands in
// for the desktop's sound server, so opening, replacing and closing files while it runs is exercised.
#include "midi_bytes.h"
#include "platform/fluidsynth/fluid_player.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace midi_bytes;

namespace {

// Waits until the position passes `seconds`, for at most a generous while on a busy machine.
bool WaitForPosition(const FluidPlayer& player, double seconds) {
    QDeadlineTimer deadline(30000);
    while (player.CurrentPosition() < seconds) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(5);
    }
    return true;
}

TEST(ThreadedDriver, FilesOpenPlayPauseAndCloseWhileTheDriverRuns) {
    QTemporaryDir dir;
    FluidPlayerConfig config;
    config.audioDrivers = {"no-such-driver", "file"};
    config.audioSettings = {{"audio.file.name", dir.filePath(QStringLiteral("out.wav")).toStdString()}};
    FluidPlayer player(config);
    ASSERT_TRUE(player.HasAudioOutput());
    EXPECT_EQ(player.AudioDriverName(), "file");

    const QString first = WriteFile(dir, QStringLiteral("first.mid"), Melody(40, 480));
    const QString second = WriteFile(dir, QStringLiteral("second.mid"), Melody(40, 240));
    ASSERT_TRUE(player.SetFile(first));
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForPosition(player, 0.05));
    EXPECT_EQ(player.PlayState(), PlayStatePlaying);

    player.Pause();
    EXPECT_EQ(player.PlayState(), PlayStatePaused);
    const double paused = player.CurrentPosition();
    QThread::msleep(50);
    EXPECT_DOUBLE_EQ(player.CurrentPosition(), paused);

    // A new file while the first one sounds: the driver goes before the player it renders from.
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(player.SetFile(second));
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    ASSERT_TRUE(player.Play());
    ASSERT_TRUE(WaitForPosition(player, 0.05));

    player.Stop();
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    EXPECT_EQ(player.CurrentPosition(), 0.0);
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(player.SetFile(QString()));
    EXPECT_EQ(player.PlayState(), PlayStateStopped);
    // The destructor then runs with no file open; another player is destroyed while it plays.
    FluidPlayer playing(config);
    ASSERT_TRUE(playing.SetFile(first));
    ASSERT_TRUE(playing.Play());
}

} // namespace
