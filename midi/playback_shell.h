// What playback asks of the windows around it: the playback window fLecture and its player, the marker
// shpLecture, the play bar and the score view. The playback widgets implement it; tests use a recording fake.
#pragma once

#include <QString>

class MediaPlayer;

// The four picture buttons of the play bar.
enum class PlayButton { Play, PlayFromNote, Pause, Stop };

class PlaybackShell {
public:
    virtual ~PlaybackShell() = default;

    // Makes the playback window (hidden, 5000 twips left of the screen's right edge and 2000 above its
    // bottom) with its media player; false when either cannot be had.
    virtual bool LoadWindow() = 0;
    // Shows the loaded window, modeless, with the player's control panel; false when it cannot be shown.
    virtual bool ShowWindow() = 0;
    // Closes the window and the player's file; the closing steps have run already.
    virtual void UnloadWindow() = 0;
    // The player of the loaded window, null before it is loaded.
    virtual MediaPlayer* Player() = 0;
    // The window's 1 ms timer.
    virtual void SetTimerOn(bool on) = 0;

    // The marker shpLecture on the score view, in twips.
    virtual void ShowMarker(bool visible) = 0;
    virtual void SetMarkerLeft(int left) = 0;
    virtual void SetMarkerTop(int top) = 0;
    // The note being heard, drawn in its column of the score view as the edit box draws the cursor's note:
    // record `record` with its column at `left` and its line at `lineTop` (twips); record 0 hides it.
    virtual void ShowPlayedNote(int record, int left, int lineTop) = 0;

    // The play bar: the position slider, the tempo factor label, the button pictures.
    virtual void SetSliderValue(int value) = 0;
    virtual QString TempoFactorText() const = 0;
    virtual void ShowPicture(PlayButton button, int picture) = 0;

    // The score view: its scroll bar vscrPctTab and the note edit box.
    virtual void SetScrollValue(int value) = 0;
    virtual void ShowEditBox(bool visible) = 0;
    // The pass of the loop being played, on the playback window ("Décompte", "Passage 2"); empty hides it.
    virtual void ShowLoopPass(const QString& text) { (void)text; }
};
