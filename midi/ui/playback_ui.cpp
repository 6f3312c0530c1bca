// The playback widgets behind the playback commands.
#include "midi/ui/playback_ui.h"

#include "editor/ui/play_toolbar.h"
#include "editor/ui/score_editor_view.h"
#include "editor/ui/slider_popup.h"
#include "midi/loop_playback.h"
#include "midi/ui/play_bar.h"
#include "midi/ui/play_pictures.h"
#include "midi/ui/playback_window.h"
#include "platform/media_player.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <algorithm>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kPopupWidthTwips = 360;
constexpr int kPopupGapPixels = 2;

void SetBold(QLabel* label, bool bold) {
    QFont font = label->font();
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    label->setFont(font);
}

} // namespace

PlaybackUi::PlaybackUi(const std::function<PlaybackContext(PlaybackShell&)>& contextOver, PlayBar& tPlay,
                       ScoreEditorView& editor, QWidget* window, PlayerFactory factory)
    : QObject(window), context_(contextOver(*this)), tPlay_(tPlay), editor_(editor), mainWindow_(window),
      factory_(std::move(factory)), controls_(new PlayBarControls(tPlay.fraTempo->parentWidget())),
      shpLecture(new QLabel(editor.View())) {
    shpLecture->setObjectName(QStringLiteral("shpLecture"));
    shpLecture->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpLecture->setPixmap(MarkerPicture(editor.View()->devicePixelRatioF()));
    shpLecture->setFixedSize(195 / kTwipsPerPixel, 120 / kTwipsPerPixel);
    shpLecture->hide();
    ConnectControls();
    ConnectLabels();
    tPlay.fraTempo->installEventFilter(this);
    tPlay.fraTempo->parentWidget()->installEventFilter(this);
    tPlay.installEventFilter(this);
    editor.View()->installEventFilter(this);
    if (window)
        window->installEventFilter(this);
    editor.SetPositionSliderHook([this](int value) { SetSliderValue(value); });
    PlaceControls();
    controls_->show();
}

PlaybackUi::~PlaybackUi() {
    editor_.SetPositionSliderHook(nullptr);
    if (window_) {
        window_->tmrLecture.stop();
        window_->ticked = nullptr;
        window_->closedByUser = nullptr;
        delete window_.data();
    }
}

void PlaybackUi::ConnectControls() {
    const std::function<void()> commands[] = {[this] { JouerDepuisLeDébut(); },
                                              [this] { JouerDepuisLaNote(); }, [this] { Pause(); },
                                              [this] { Stop(); }};
    for (int i = 0; i < 4; ++i) {
        PictureButton* button = controls_->ButtonOf(static_cast<PlayButton>(i));
        connect(button, &PictureButton::clicked, this, commands[i]);
        button->hovered = [this](PlayButton which) { Hover(which); };
    }
    controls_->sldPosition->pressed = [this] { PositionSliderPressed(context_); };
    controls_->sldPosition->released = [this](int value) { PositionSliderReleased(context_, value); };
}

void PlaybackUi::ConnectLabels() {
    tPlay_.lblVolume->clicked = [this] { VolumeLabelClicked(); };
    tPlay_.lblXTempo->clicked = [this] { TempoFactorLabelClicked(); };
    for (QLabel* label : {static_cast<QLabel*>(tPlay_.lblTempo), static_cast<QLabel*>(tPlay_.lblXTempo),
                          static_cast<QLabel*>(tPlay_.lblVolume)})
        label->installEventFilter(this);
}

void PlaybackUi::PlaceControls() {
    controls_->PlaceBefore(tPlay_.fraTempo->x(), tPlay_.fraTempo->parentWidget()->height());
}

void PlaybackUi::JouerDepuisLeDébut() {
    MenuJouerDepuisLeDébut(context_);
}

void PlaybackUi::JouerDepuisLaNote() {
    MenuJouerDepuisLaNote(context_);
}

void PlaybackUi::Pause() {
    MakePause(context_);
}

void PlaybackUi::Stop() {
    MenuStop(context_);
}

void PlaybackUi::JouerEnBoucle(int first, int last) {
    MenuJouerEnBoucle(context_, first, last);
}

void PlaybackUi::ShowLoopPass(const QString& text) {
    if (window_)
        window_->Panel()->ShowPass(text);
}

void PlaybackUi::SetPositionSliderMaximum(int maximum) {
    controls_->sldPosition->setMaximum(std::max(maximum, 0));
}

void PlaybackUi::EnablePositionSlider(bool enabled) {
    controls_->sldPosition->setEnabled(enabled);
}

// The pop-up of a play-bar label stands just above the label, centred on it: the value it changes stays
// in sight.
int16_t PlaybackUi::LabelPopup(const QLabel* label, int min, int max, int value) {
    const QPoint labelTop = label->mapToGlobal(QPoint(label->width() / 2, 0));
    const int right = labelTop.x() * kTwipsPerPixel + kPopupWidthTwips / 2;
    const int bottom = (labelTop.y() - kPopupGapPixels) * kTwipsPerPixel;
    return ShowSliderPopup(context_.core, right, bottom, min, max, 1, value, mainWindow_);
}

void PlaybackUi::VolumeLabelClicked() {
    const std::optional<int> value = VolumePopupValue(tPlay_.lblVolume->text());
    const int16_t result = LabelPopup(tPlay_.lblVolume, -100, 0, value.value_or(-100));
    tPlay_.lblVolume->setText(VolumeLabelText(value ? std::optional<int>(result) : std::nullopt));
}

void PlaybackUi::TempoFactorLabelClicked() {
    const std::optional<int> value = TempoFactorPopupValue(tPlay_.lblXTempo->text());
    const int16_t result =
        LabelPopup(tPlay_.lblXTempo, -kFastestTempoFactor, -kSlowestTempoFactor,
                   std::clamp(value.value_or(-100), -kFastestTempoFactor, -kSlowestTempoFactor));
    tPlay_.lblXTempo->setText(TempoFactorLabelText(value ? std::optional<int>(result) : std::nullopt));
    TempoFactorChanged(context_);
}

// A player that could not sound at the last play (its module or the audio output missing) is made again at
// each play: what was put right since is found without restarting the program.
void PlaybackUi::DropSilentPlayer() {
    if (!player_ || player_->HasAudioOutput() || !factory_ || context_.playback.Playing)
        return;
    if (window_) {
        window_->tmrLecture.stop();
        window_->ticked = nullptr;
        window_->closedByUser = nullptr;
        delete window_.data();
    }
    player_.reset();
}

bool PlaybackUi::LoadWindow() {
    DropSilentPlayer();
    if (!player_ && factory_)
        player_ = factory_();
    if (!player_)
        return false;
    if (!window_) {
        window_ = new fLecture(*player_, mainWindow_);
        window_->ticked = [this] { PlaybackTimerTick(context_); };
        window_->closedByUser = [this] { ClosePlaybackWindow(context_); };
    }
    window_->hide();
    window_->PlaceOnScreen();
    return true;
}

bool PlaybackUi::ShowWindow() {
    if (!window_)
        return false;
    window_->show();
    window_->PlaceOnScreen();
    return true;
}

void PlaybackUi::UnloadWindow() {
    if (player_) {
        player_->Stop();
        player_->SetFile(QString());
    }
    if (window_)
        window_->Unload();
}

void PlaybackUi::SetTimerOn(bool on) {
    if (!window_)
        return;
    if (on)
        window_->tmrLecture.start();
    else
        window_->tmrLecture.stop();
}

void PlaybackUi::ShowMarker(bool visible) {
    shpLecture->setVisible(visible);
    if (visible)
        shpLecture->raise();
}

// The marker's place follows the score view's zoom.
void PlaybackUi::SetMarkerLeft(int left) {
    shpLecture->move(int(left / editor_.View()->UnitTwips()), shpLecture->y());
}

void PlaybackUi::SetMarkerTop(int top) {
    shpLecture->move(shpLecture->x(), int(top / editor_.View()->UnitTwips()));
}

void PlaybackUi::ShowPlayedNote(int record, int left, int lineTop) {
    editor_.PlayedNote()->ShowNote(record, left, lineTop);
    // The marker stays above the note's box.
    if (shpLecture->isVisible())
        shpLecture->raise();
}

void PlaybackUi::SetSliderValue(int value) {
    controls_->sldPosition->setValue(value);
}

QString PlaybackUi::TempoFactorText() const {
    return tPlay_.lblXTempo->text();
}

void PlaybackUi::ShowPicture(PlayButton button, int picture) {
    controls_->ButtonOf(button)->SetPicture(picture);
}

void PlaybackUi::SetScrollValue(int value) {
    editor_.SetScrollValue(value);
}

void PlaybackUi::ShowEditBox(bool visible) {
    editor_.ShowEditBox(visible);
}

// ResetPlayButtons: the labels lose their bold, the buttons show their resting pictures.
void PlaybackUi::ResetButtonsAndLabels() {
    if (context_.core.ImportBusy)
        return;
    for (QLabel* label : {static_cast<QLabel*>(tPlay_.lblTempo), static_cast<QLabel*>(tPlay_.lblXTempo),
                          static_cast<QLabel*>(tPlay_.lblVolume)})
        SetBold(label, false);
    ResetPlayButtons(context_.playback, *this);
}

void PlaybackUi::Hover(PlayButton button) {
    ResetButtonsAndLabels();
    if (const std::optional<int> picture = HoverPicture(button, context_.playback))
        ShowPicture(button, *picture);
}

bool PlaybackUi::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == tPlay_.fraTempo && (type == QEvent::Move || type == QEvent::Resize))
        PlaceControls();
    else if (watched == tPlay_.fraTempo->parentWidget() && type == QEvent::Resize)
        PlaceControls();
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        if (watched == tPlay_.lblTempo || watched == tPlay_.lblXTempo || watched == tPlay_.lblVolume) {
            ResetButtonsAndLabels();
            SetBold(static_cast<QLabel*>(watched), true);
        } else if (watched == &tPlay_ || watched == tPlay_.fraTempo->parentWidget() ||
                   watched == editor_.View() || watched == mainWindow_) {
            ResetButtonsAndLabels();
        }
    }
    return QObject::eventFilter(watched, event);
}
