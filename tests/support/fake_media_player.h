// A scripted MediaPlayer: the test sets the position, the state and the failures; every call is recorded.
#pragma once

#include "platform/media_player.h"

#include <QString>
#include <QStringList>

class FakeMediaPlayer : public MediaPlayer {
public:
    bool HasAudioOutput() const override { return audioOutput; }
    // Records "SetFile <path>"; fails without an audio output or when the path is in failingFiles.
    bool SetFile(const QString& path) override;
    // Records "Play"; with a file open the state becomes playing.
    bool Play() override;
    // Records "Pause"; a playing player becomes paused.
    void Pause() override;
    // Records "Stop"; the state becomes stopped and the position 0.
    void Stop() override;
    double CurrentPosition() const override { return position; }
    int PlayState() const override { return state; }
    // Records "SetVolume <n>" only when the volume changes, as the timer sets it on every tick.
    void SetVolume(int hundredthsOfDecibel) override;

    // What the player reports and does; the test changes these at will.
    bool audioOutput = true;
    QStringList failingFiles;
    double position = 0;
    int state = PlayStateStopped;

    // What was asked, in order.
    QStringList calls;
    QString file;
    int volume = 0;
    int volumeSets = 0;
};
