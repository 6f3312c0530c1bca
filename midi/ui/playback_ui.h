// Playback in the main window: the play bar's buttons, slider and labels, the marker shpLecture on the score
// view and the playback window fLecture with its player, behind the playback commands.
#pragma once

#include "midi/playback.h"
#include "midi/playback_shell.h"
#include "midi/ui/playback_window.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class MediaPlayer;
class PlayBar;
class PlayBarControls;
class QLabel;
class ScoreEditorView;

class PlaybackUi : public QObject, public PlaybackShell {
    Q_OBJECT
public:
    // Makes the player when the playback window first loads; a null player fails the load (code 9).
    using PlayerFactory = std::function<std::unique_ptr<MediaPlayer>()>;
    // Puts the buttons and the slider on `tPlay`, the marker on the score view of `editor`, and takes over
    // the tempo factor and volume labels. `window` is the main window, the playback window's owner.
    // `contextOver` makes the playback context over this playback as its shell, once.
    PlaybackUi(const std::function<PlaybackContext(PlaybackShell&)>& contextOver, PlayBar& tPlay,
               ScoreEditorView& editor, QWidget* window, PlayerFactory factory);
    ~PlaybackUi() override;

    // The "Partition" menu's commands and the play-bar buttons.
    void JouerDepuisLeDébut();
    void JouerDepuisLaNote();
    void Pause();
    void Stop();
    // "Jouer la sélection en boucle" over records first..last.
    void JouerEnBoucle(int first, int last);
    // Set by the score redraw: the slider's maximum is LastEvent - 1.
    void SetPositionSliderMaximum(int maximum);
    void EnablePositionSlider(bool enabled);
    // The volume and tempo factor labels, as their clicks run them.
    void VolumeLabelClicked();
    void TempoFactorLabelClicked();

    PlayBarControls* Controls() const { return controls_; }
    QLabel* Marker() const { return shpLecture; }
    fLecture* Window() const { return window_; }
    PlaybackContext& Context() { return context_; }

    // PlaybackShell
    bool LoadWindow() override;
    bool ShowWindow() override;
    void UnloadWindow() override;
    MediaPlayer* Player() override { return player_.get(); }
    void SetTimerOn(bool on) override;
    void ShowMarker(bool visible) override;
    void SetMarkerLeft(int left) override;
    void SetMarkerTop(int top) override;
    void ShowPlayedNote(int record, int left, int lineTop) override;
    void SetSliderValue(int value) override;
    QString TempoFactorText() const override;
    void ShowPicture(PlayButton button, int picture) override;
    void SetScrollValue(int value) override;
    void ShowEditBox(bool visible) override;
    void ShowLoopPass(const QString& text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectControls();
    void ConnectLabels();
    void PlaceControls();
    void ResetButtonsAndLabels();
    void Hover(PlayButton button);
    int16_t LabelPopup(const QLabel* label, int min, int max, int value);
    void DropSilentPlayer();

    PlaybackContext context_;
    PlayBar& tPlay_;
    ScoreEditorView& editor_;
    QWidget* mainWindow_;
    PlayerFactory factory_;
    PlayBarControls* controls_;
    QLabel* shpLecture;
    std::unique_ptr<MediaPlayer> player_;
    QPointer<fLecture> window_;
};
