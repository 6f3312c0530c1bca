// Playback of the score through the media player, following it on the score view.
#include "midi/playback.h"

#include "core/event_record.h"

#include "core/loose_value.h"
#include "midi/loop_file.h"
#include "midi/loop_playback.h"
#include "midi/midi_context.h"
#include "midi/midi_file.h"
#include "platform/media_player.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kSource = QStringLiteral("Brisalto");
constexpr int16_t kPlaybackTopMargin = 300;
// The marker stands under the staff, level with the tablature.
constexpr int kMarkerBelowLineTop = 1900;
constexpr int kFirstEvent = 2;

void ReportPlayerFailure(ErrorReporter& errors, const QString& description) {
    errors.ReportError(9, kSource, description);
}

// Gives the player a newly built Temp.mid from `startRecord`; false (the failure reported) when nothing
// can be played.
bool GiveNewFile(PlaybackContext& context, MediaPlayer& player, int16_t startRecord) {
    context.playback.Looping = false;
    player.SetFile(QString());
    const QString& path = context.file;
    MidiContext midi = context.build;
    const double factor = TempoFactorOf(context.shell.TempoFactorText());
    if (CreateMidi(midi, path, true, startRecord, true, factor) != MidiWritten)
        return false;
    if (!player.SetFile(path)) {
        ReportPlayerFailure(context.errors,
                            QStringLiteral("Lecture impossible: le lecteur ne peut pas ouvrir ") + path);
        return false;
    }
    return true;
}

void StartPlaying(PlaybackContext& context, MediaPlayer& player) {
    context.shell.SetMarkerLeft(context.display.LeftMargin);
    context.shell.ShowMarker(true);
    player.Play();
    context.shell.SetTimerOn(true);
    context.playback.Paused = false;
    context.playback.Playing = true;
    ResetPlayButtons(context.playback, context.shell);
}

// The common road of the play commands: `build` gives the player its file.
void PlayFile(PlaybackContext& context, bool fromCurrentNote,
              const std::function<bool(MediaPlayer&)>& build) {
    if (!context.core.ScoreLoaded) {
        if (fromCurrentNote)
            context.errors.ReportError(10, QString(), QString());
        else
            context.errors.ReportError(
                10, kSource, QStringLiteral("Lécture impossible: pas de fichier en cours d'utilisation."));
        return;
    }
    context.hooks.SaveBackup();
    if (!LoadPlaybackWindow(context)) {
        ReportPlayerFailure(context.errors,
                            QStringLiteral("Lecture impossible: le lecteur ne peut pas être chargé."));
        return;
    }
    if (fromCurrentNote && !context.shell.ShowWindow()) {
        ReportPlayerFailure(context.errors,
                            QStringLiteral("Lecture impossible: la fenêtre de lecture ne peut pas "
                                           "être affichée."));
        ClosePlaybackWindow(context);
        return;
    }
    MediaPlayer* player = context.shell.Player();
    // A paused player resumes the file it has; otherwise the file is built again.
    if (!context.playback.Paused && !build(*player)) {
        ClosePlaybackWindow(context);
        return;
    }
    StartPlaying(context, *player);
}

void Play(PlaybackContext& context, bool fromCurrentNote) {
    const int16_t startRecord = fromCurrentNote ? context.score.CurrentNote : int16_t{kFirstEvent};
    PlayFile(context, fromCurrentNote, [&context, startRecord](MediaPlayer& player) {
        return GiveNewFile(context, player, startRecord);
    });
}

// The tenth of a second the player stands in, or nothing outside the time map.
std::optional<size_t> TenthOf(const std::vector<int16_t>& TimeMap, double seconds) {
    if (!std::isfinite(seconds))
        return std::nullopt;
    const double tenth = std::nearbyint(seconds * 10);
    if (tenth < 0 || tenth >= static_cast<double>(TimeMap.size()))
        return std::nullopt;
    return static_cast<size_t>(tenth);
}

// The record being heard: the one after the record whose sound ends in this tenth; 1 for none.
int HeardRecord(const MidiState& midi, double seconds) {
    const std::optional<size_t> tenth = TenthOf(midi.TimeMap, seconds);
    if (!tenth)
        return 1;
    const int record = midi.TimeMap[*tenth] + 1;
    return record < kRecordCount ? record : 1;
}

void FollowRecord(PlaybackContext& context, int record) {
    const EventSlot& place = context.layout.EventPlace[record];
    const int16_t line = std::max<int16_t>(place.Line, 1);
    context.display.FirstVisibleLine = line;
    if (line != context.playback.LastScrolledLine) {
        context.shell.SetScrollValue(line);
        context.view.RedrawScore();
    }
    context.playback.LastScrolledLine = line;
    context.shell.SetMarkerLeft(place.X);
    const int lineTop =
        context.display.LineHeight * (line - context.display.FirstVisibleLine) + context.display.TopMargin;
    context.shell.SetMarkerTop(lineTop + kMarkerBelowLineTop);
    context.shell.ShowPlayedNote(record, place.X, lineTop);
    context.shell.SetSliderValue(record - 1);
    context.playback.NoteJouée = static_cast<int16_t>(record);
    context.core.EditFocus = false;
}

// The end of the piece, or the player stopped: the window closes and the cursor comes back.
void FinishPlaying(PlaybackContext& context) {
    ClosePlaybackWindow(context);
    context.view.ProcessEvents();
    context.cursor.SelectNote(context.score.CurrentNote, true);
}

// The hole of the record being heard on the virtual harmonica, when it is open.
void ShowHeardHole(PlaybackContext& context, int record) {
    if (!context.core.HarmoShown || !context.hooks.ShowHoleOnHarmonica)
        return;
    const EventFields e =
        ReadEventRecord(context.score.Partition[record], RecordReach::Whole,
                        {EventField::Holes, EventField::Breath, EventField::Rest, EventField::Effect});
    if (e.Rest) {
        context.hooks.ShowHoleOnHarmonica(0, 0, false);
        return;
    }
    bool isHole = false;
    const int hole = e.Holes.toInt(&isHole);
    if (!isHole)
        return;
    context.hooks.ShowHoleOnHarmonica(hole, e.Breath, !e.Has(EventField::Effect) || e.Effect == 1);
}

} // namespace

void PlayWithWindow(PlaybackContext& context, const std::function<bool(MediaPlayer&)>& build) {
    PlayFile(context, true, build);
}

void MenuJouerDepuisLeDébut(PlaybackContext& context) {
    Play(context, false);
}

void MenuJouerDepuisLaNote(PlaybackContext& context) {
    Play(context, true);
}

void MakePause(PlaybackContext& context) {
    MediaPlayer* player = context.shell.Player();
    if (!context.playback.WindowLoaded || !player)
        return;
    if (context.playback.Paused) {
        player->Play();
        context.playback.Paused = false;
    } else {
        player->Pause();
        context.playback.Paused = true;
    }
    ResetPlayButtons(context.playback, context.shell);
}

void MenuStop(PlaybackContext& context) {
    if (MediaPlayer* player = context.shell.Player())
        player->Stop();
    context.shell.ShowMarker(false);
    context.shell.ShowPlayedNote(0, 0, 0);
    context.playback.Paused = false;
    ClosePlaybackWindow(context);
    context.cursor.SelectNote(context.score.CurrentNote, true);
    ResetPlayButtons(context.playback, context.shell);
}

bool LoadPlaybackWindow(PlaybackContext& context) {
    PlaybackState& playback = context.playback;
    if (playback.WindowLoaded)
        return true;
    if (!context.shell.LoadWindow() || !context.shell.Player())
        return false;
    playback.WindowLoaded = true;
    playback.LastScrolledLine = 1;
    context.shell.ShowMarker(true);
    context.display.FirstVisibleLine = 1;
    playback.RememberedTopMargin = context.display.TopMargin;
    context.display.TopMargin = kPlaybackTopMargin;
    const int16_t current = context.score.CurrentNote;
    context.cursor.SelectNote(kFirstEvent, true);
    context.score.CurrentNote = current;
    context.view.RedrawScore();
    playback.Playing = true;
    playback.Paused = false;
    return true;
}

void ClosePlaybackWindow(PlaybackContext& context) {
    PlaybackState& playback = context.playback;
    if (!playback.WindowLoaded)
        return;
    playback.WindowLoaded = false;
    context.shell.ShowMarker(false);
    context.shell.ShowPlayedNote(0, 0, 0);
    context.core.EditFocus = true;
    context.shell.SetTimerOn(false);
    context.shell.ShowEditBox(true);
    playback.Playing = false;
    // NOTE: a pause ends with the window too: the player's file is closed with it.
    playback.Paused = false;
    playback.Looping = false;
    context.shell.ShowLoopPass(QString());
    context.cursor.SelectNote(context.score.CurrentNote, true);
    context.display.FirstVisibleLine = 0;
    context.display.TopMargin = playback.RememberedTopMargin;
    context.shell.SetScrollValue(0);
    context.view.RedrawScore();
    context.shell.UnloadWindow();
    ResetPlayButtons(playback, context.shell);
}

void PlaybackTimerTick(PlaybackContext& context) {
    MediaPlayer* player = context.shell.Player();
    if (!player)
        return;
    if (const std::optional<int> volume = PlayerVolume(context.view.VolumeLabel()))
        player->SetVolume(*volume);
    const int state = player->PlayState();
    const bool running = state == PlayStatePlaying || state == PlayStatePaused;
    if (context.playback.Looping)
        context.shell.ShowLoopPass(LoopPassText(context.playback.LoopCountInSeconds,
                                                context.playback.LoopPassSeconds, player->CurrentPosition()));
    const int record = HeardRecord(context.midi, player->CurrentPosition());
    // NOTE: a player that stopped where no record ends (its own stop button, an end past the last entry)
    // still ends playback.
    if (record == 1) {
        if (!running)
            FinishPlaying(context);
        return;
    }
    FollowRecord(context, record);
    if (state == PlayStatePlaying) {
        context.shell.ShowEditBox(false);
        context.playback.Paused = false;
        context.playback.Playing = true;
    } else if (state == PlayStatePaused) {
        context.playback.Paused = true;
        return;
    } else {
        FinishPlaying(context);
    }
    ShowHeardHole(context, record);
}

void PositionSliderPressed(PlaybackContext& context) {
    if (!context.playback.Playing)
        return;
    context.playback.Paused = true;
    if (MediaPlayer* player = context.shell.Player())
        player->Pause();
}

void PositionSliderReleased(PlaybackContext& context, int value) {
    context.cursor.SelectNote(value + 1, true);
    if (!context.playback.Playing)
        return;
    context.playback.Paused = false;
    if (MediaPlayer* player = context.shell.Player())
        player->Play();
    MenuJouerDepuisLaNote(context);
}

void TempoFactorChanged(PlaybackContext& context) {
    if (!context.playback.Playing)
        return;
    if (context.playback.Looping) {
        LoopTempoFactorChanged(context);
        return;
    }
    if (context.playback.NoteJouée >= kFirstEvent)
        context.cursor.SelectNote(context.playback.NoteJouée, true);
    MenuJouerDepuisLaNote(context);
}

std::optional<int> PlayerVolume(const QString& volumeLabel) {
    bool read = false;
    const double volume = volumeLabel.trimmed().toDouble(&read);
    if (!read || !std::isfinite(volume))
        return std::nullopt;
    return static_cast<int>(std::nearbyint(volume * 25 - 2500));
}

double TempoFactorOf(const QString& label, const QLocale& locale) {
    bool read = false;
    const double factor = locale.toDouble(label.trimmed(), &read);
    return read && std::isfinite(factor) ? factor : 1.0;
}

std::optional<int> TempoFactorPopupValue(const QString& label, const QLocale& locale) {
    bool read = false;
    const double factor = locale.toDouble(label.trimmed(), &read);
    if (!read || !std::isfinite(factor) || std::fabs(factor) > 300)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(-100 * factor));
}

QString TempoFactorLabelText(std::optional<int> result, const QLocale& locale) {
    if (!result || *result < -kFastestTempoFactor || *result > -kSlowestTempoFactor)
        return QStringLiteral("1");
    return locale.toString(-*result / 100.0);
}

std::optional<int> VolumePopupValue(const QString& label) {
    bool read = false;
    const int volume = label.trimmed().toInt(&read);
    if (!read || volume < 0 || volume > 100)
        return std::nullopt;
    return -volume;
}

QString VolumeLabelText(std::optional<int> result) {
    if (!result || *result < -100 || *result > 0)
        return QStringLiteral("100");
    return QString::number(-*result);
}

std::array<int, 4> RestingPictures(const PlaybackState& playback) {
    return {playback.Playing ? 9 : 1, 3, playback.Paused ? 11 : 5, 7};
}

std::optional<int> HoverPicture(PlayButton button, const PlaybackState& playback) {
    switch (button) {
    case PlayButton::Play:
        return playback.Playing ? std::nullopt : std::optional<int>(2);
    case PlayButton::PlayFromNote:
        return 4;
    case PlayButton::Pause:
        return playback.Paused ? std::nullopt : std::optional<int>(6);
    case PlayButton::Stop:
        return 8;
    }
    return std::nullopt;
}

int PressedPicture(PlayButton button) {
    return 9 + static_cast<int>(button);
}

void ResetPlayButtons(const PlaybackState& playback, PlaybackShell& shell) {
    const std::array<int, 4> pictures = RestingPictures(playback);
    for (int i = 0; i < 4; ++i)
        shell.ShowPicture(static_cast<PlayButton>(i), pictures[i]);
}

QString PlaybackFilePath(const QString& programFolder) {
    return programFolder + QStringLiteral("/Temp.mid");
}
