// A score of quarter notes laid out by hand, a recording playback shell with the scripted player, and the
// editor's cursor over the recording main window, for the playback tests.
#pragma once

#include "app/application.h"
#include "app/midi_scope_of.h"
#include "midi/playback.h"
#include "midi/playback_state.h"
#include "midi_fixture.h"
#include "support/fake_media_player.h"
#include "support/test_app.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace playback_test {

class RecordingShell : public PlaybackShell {
public:
    bool LoadWindow() override {
        calls << QStringLiteral("LoadWindow");
        loaded = !loadFails;
        return loaded;
    }
    bool ShowWindow() override {
        calls << QStringLiteral("ShowWindow");
        shown = loaded;
        return shown;
    }
    void UnloadWindow() override {
        calls << QStringLiteral("UnloadWindow");
        player.Stop();
        player.SetFile(QString());
        loaded = shown = false;
    }
    MediaPlayer* Player() override { return loaded ? &player : nullptr; }
    void SetTimerOn(bool on) override { timerOn = on; }
    void ShowMarker(bool visible) override { markerShown = visible; }
    void SetMarkerLeft(int left) override { markerLeft = left; }
    void SetMarkerTop(int top) override { markerTop = top; }
    void ShowPlayedNote(int record, int left, int lineTop) override {
        playedRecord = record;
        playedLeft = left;
        playedLineTop = lineTop;
    }
    void SetSliderValue(int value) override { sliderValue = value; }
    QString TempoFactorText() const override { return tempoFactor; }
    void ShowPicture(PlayButton button, int picture) override {
        pictures[static_cast<int>(button)] = picture;
    }
    void SetScrollValue(int value) override { scrolls << value; }
    void ShowEditBox(bool visible) override { editBoxShown = visible; }

    FakeMediaPlayer player;
    bool loadFails = false;
    bool loaded = false;
    bool shown = false;
    bool timerOn = false;
    bool markerShown = false;
    int markerLeft = -1;
    int markerTop = -1;
    int playedRecord = -1;
    int playedLeft = -1;
    int playedLineTop = -1;
    int sliderValue = -1;
    QString tempoFactor = QStringLiteral("1");
    int pictures[4] = {0, 0, 0, 0};
    QList<int> scrolls;
    bool editBoxShown = true;
    QStringList calls;
};

// Quarter notes at tempo 120 (half a second each) from record 2, `perLine` to a line, 500 twips apart.
class PlaybackTest : public ::testing::Test {
protected:
    PlaybackTest() {
        t.app.display.TopMargin = 700;
        t.app.display.LineHeight = 2300;
        t.app.display.LeftMargin = 300;
    }

    void LoadScore(int notes, int perLine = 2) {
        for (int i = 0; i < notes; ++i) {
            const int record = 2 + i;
            t.app.score.Partition[record] = midi_test::EventRecord(midi_test::Ev(2, 9));
            t.app.layout.EventPlace[record] = {1000 + 500 * (i % perLine),
                                               static_cast<int16_t>(1 + i / perLine)};
        }
        t.app.layout.LastEvent = static_cast<int16_t>(1 + notes);
        t.app.layout.LastLine = static_cast<int16_t>(notes > 0 ? 1 + (notes - 1) / perLine : 0);
        t.app.core.ScoreLoaded = true;
        t.app.score.CurrentNote = 2;
    }

    // The player at `seconds` in `state`, then one tick.
    void TickAt(double seconds, int state = PlayStatePlaying) {
        shell.player.position = seconds;
        shell.player.state = state;
        PlaybackTimerTick(context);
    }

    int SetFileCalls() const { return shell.player.calls.filter(QStringLiteral("SetFile /")).size(); }

    TestApp t;
    FakeMainView& view = t.view;
    RecordingShell shell;
    PlaybackContext context = PlaybackContextOf(t.app, shell);
};

} // namespace playback_test
