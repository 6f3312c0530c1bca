// Playback of the score: the play, pause and stop commands, the playback window's load, timer tick and
// closing, the position slider and the play bar's labels and pictures.
#pragma once

#include "core/app_state.h"
#include "core/edit_cursor.h"
#include "core/errors.h"
#include "core/main_view.h"
#include "core/score.h"
#include "midi/midi_context.h"
#include "midi/midi_state.h"
#include "midi/playback_shell.h"
#include "midi/playback_state.h"
#include "render/display_state.h"
#include "render/layout_state.h"

#include <QLocale>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// What playback reads and writes, and the windows it drives.
// The calls playback makes upward, and only those: the backup before playing and the hole on the virtual
// harmonica.
struct PlaybackHooks {
    const std::function<void()>& SaveBackup;
    const std::function<void(int hole, int breath, bool bend)>& ShowHoleOnHarmonica;
};

struct PlaybackContext {
    PlaybackState& playback;
    // EditFocus is off while the score plays; the score must be loaded to play.
    CoreState& core;
    // CurrentNote comes back after the window has shown the first event.
    ScoreState& score;
    // The view is scrolled to the line being heard, with a top margin of its own.
    DisplayState& display;
    // Where each record stands, for the marker.
    const LayoutState& layout;
    // The time map of the file being played.
    const MidiState& midi;
    ErrorReporter& errors;
    MainView& view;
    EditCursor& cursor;
    PlaybackHooks hooks;
    // What building Temp.mid touches.
    MidiContext build;
    // Temp.mid (PlaybackFilePath).
    QString file;
    PlaybackShell& shell;
};

// "Jouer depuis le début": builds Temp.mid from record 2 and plays it with the playback window hidden;
// resumes the file given to the player when paused.
void MenuJouerDepuisLeDébut(PlaybackContext& context);
// "Jouer depuis la note en cours": the same from CurrentNote, with the playback window shown.
void MenuJouerDepuisLaNote(PlaybackContext& context);
// "Pause": toggles the pause of what is playing; nothing when nothing plays.
void MakePause(PlaybackContext& context);
// "Stop": stops the player, closes the playback window and gives the edit box back.
void MenuStop(PlaybackContext& context);

// Loads the playback window once: the view scrolled to line 1 with a top margin of 300, Playing set.
// False when the window or its player cannot be had.
bool LoadPlaybackWindow(PlaybackContext& context);
// The closing steps of the playback window (by Stop, at the end or by the user): the marker hidden, the
// edit box given back, the view and the top margin as they were. Nothing when it is not loaded.
void ClosePlaybackWindow(PlaybackContext& context);
// One tick of the playback window's timer: the volume, the marker, the scroll, the slider, the end.
void PlaybackTimerTick(PlaybackContext& context);

// Plays the file `build` writes at the playback file's path (false: nothing to play, the failure
// reported), with the playback window shown; a paused player resumes the file it has instead.
void PlayWithWindow(PlaybackContext& context, const std::function<bool(MediaPlayer&)>& build);

// The mouse pressed on the position slider: a playing score pauses.
void PositionSliderPressed(PlaybackContext& context);
// The mouse released on the slider at `value`: the cursor goes to record value + 1, and a playing score
// plays again from there.
void PositionSliderReleased(PlaybackContext& context, int value);
// After the tempo factor changed: a playing score goes on at the new speed from the note being heard.
void TempoFactorChanged(PlaybackContext& context);

// The player's volume for the volume label: 100 % gives 0, 0 % gives -2500 hundredths of a decibel;
// nothing for a label that is not a number.
std::optional<int> PlayerVolume(const QString& volumeLabel);
// The tempo factor the label shows (in the system's decimal notation); 1 when it holds no number.
double TempoFactorOf(const QString& label, const QLocale& locale = QLocale());
// The tempo factor's range on the slider pop-up: 0.25 to 2.00 times the score's tempo, in hundredths.
constexpr int kSlowestTempoFactor = 25;
constexpr int kFastestTempoFactor = 200;
// The slider pop-up's value for the tempo factor label: -100 times the factor, rounded; nothing when the
// label holds no number.
std::optional<int> TempoFactorPopupValue(const QString& label, const QLocale& locale = QLocale());
// The label after the pop-up gave `result` (from -200 to -25): the factor -result / 100; "1" otherwise.
QString TempoFactorLabelText(std::optional<int> result, const QLocale& locale = QLocale());
// The slider pop-up's value for the volume label: the negated volume; nothing for a non-number.
std::optional<int> VolumePopupValue(const QString& label);
// The volume label after the pop-up gave `result`: -result, 0..100; "100" otherwise.
QString VolumeLabelText(std::optional<int> result);

// The pictures of imglBarre the buttons show at rest (ResetPlayButtons): play 1, or 9 while playing;
// play from the note 3; pause 5, or 11 while paused; stop 7. In the order of PlayButton.
std::array<int, 4> RestingPictures(const PlaybackState& playback);
// The picture a button shows under the mouse: 2, 4, 6, 8; nothing for play while playing or for pause
// while paused, which keep their resting picture.
std::optional<int> HoverPicture(PlayButton button, const PlaybackState& playback);
// The picture a button shows while pressed: 9, 10, 11, 12.
int PressedPicture(PlayButton button);
// Draws the resting pictures on the four buttons.
void ResetPlayButtons(const PlaybackState& playback, PlaybackShell& shell);

// Temp.mid in the program folder.
QString PlaybackFilePath(const QString& programFolder);
