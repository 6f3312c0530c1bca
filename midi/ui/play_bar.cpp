// The play bar's picture buttons and position slider.
#include "midi/ui/play_bar.h"

#include "midi/playback.h"
#include "midi/playback_state.h"
#include "midi/ui/play_pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kSliderGap = 200 / kTwipsPerPixel;
constexpr int kButtonGap = 2;

const char* const kButtonNames[] = {"cmdPlay", "cmdPlay2", "cmdPause", "cmdStop"};
const char* const kButtonTips[] = {"Jouer depuis le début", "Jouer depuis la note en cours", "Pause", "Stop"};

} // namespace

PictureButton::PictureButton(PlayButton button, QWidget* parent) : QAbstractButton(parent), button_(button) {
    const int index = static_cast<int>(button);
    setObjectName(QString::fromLatin1(kButtonNames[index]));
    setToolTip(QString::fromUtf8(kButtonTips[index]));
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    SetPicture(RestingPictures(PlaybackState{})[index]);
}

void PictureButton::SetPicture(int number) {
    if (number == picture_)
        return;
    picture_ = number;
    update();
}

QSize PictureButton::sizeHint() const {
    return {kPlayPictureSize, kPlayPictureSize};
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, PlayBarPicture(picture_, devicePixelRatioF()));
}

void PictureButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    if (hovered)
        hovered(button_);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        SetPicture(PressedPicture(button_));
    QAbstractButton::mousePressEvent(event);
}

PositionSlider::PositionSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setObjectName(QStringLiteral("sldPosition"));
    setToolTip(QStringLiteral("Position"));
    setMinimum(0);
    setMaximum(0);
    setFocusPolicy(Qt::NoFocus);
}

void PositionSlider::mousePressEvent(QMouseEvent* event) {
    if (pressed)
        pressed();
    QSlider::mousePressEvent(event);
}

void PositionSlider::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (released)
        released(value());
}

PlayBarControls::PlayBarControls(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlayBarControls"));
    for (int i = 0; i < 4; ++i)
        buttons_[i] = new PictureButton(static_cast<PlayButton>(i), this);
    cmdPlay = buttons_[0];
    cmdPlay2 = buttons_[1];
    cmdPause = buttons_[2];
    cmdStop = buttons_[3];
    sldPosition = new PositionSlider(this);
}

void PlayBarControls::PlaceBefore(int right, int height) {
    setGeometry(0, 0, std::max(right, 0), height);
    int x = 4;
    const int top = std::max((height - kPlayPictureSize) / 2, 0);
    for (PictureButton* button : buttons_) {
        button->move(x, top);
        x += kPlayPictureSize + kButtonGap;
    }
    x += 6;
    sldPosition->setGeometry(x, 0, std::max(right - kSliderGap - x, 0), height);
}
