// The scripted media player of the playback tests.
#include "support/fake_media_player.h"

bool FakeMediaPlayer::SetFile(const QString& path) {
    calls << QStringLiteral("SetFile %1").arg(path);
    state = PlayStateStopped;
    position = 0;
    if (path.isEmpty()) {
        file.clear();
        return true;
    }
    if (!audioOutput || failingFiles.contains(path)) {
        file.clear();
        return false;
    }
    file = path;
    return true;
}

bool FakeMediaPlayer::Play() {
    calls << QStringLiteral("Play");
    if (file.isEmpty()) {
        return false;
    }
    state = PlayStatePlaying;
    return true;
}

void FakeMediaPlayer::Pause() {
    calls << QStringLiteral("Pause");
    if (state == PlayStatePlaying) {
        state = PlayStatePaused;
    }
}

void FakeMediaPlayer::Stop() {
    calls << QStringLiteral("Stop");
    state = PlayStateStopped;
    position = 0;
}

void FakeMediaPlayer::SetVolume(int hundredthsOfDecibel) {
    ++volumeSets;
    if (hundredthsOfDecibel != volume || volumeSets == 1) {
        calls << QStringLiteral("SetVolume %1").arg(hundredthsOfDecibel);
    }
    volume = hundredthsOfDecibel;
}
