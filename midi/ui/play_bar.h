// The play bar's own controls: the picture buttons cmdPlay, cmdPlay2, cmdPause, cmdStop and the position
// slider sldPosition, placed on the play bar left of its tempo frame.
#pragma once

#include "midi/playback_shell.h"

#include <QAbstractButton>
#include <QSlider>
#include <array>
#include <functional>

// A button that shows one picture of imglBarre, the pressed picture while the mouse holds it down.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(PlayButton button, QWidget* parent = nullptr);

    void SetPicture(int number);
    int Picture() const { return picture_; }
    PlayButton Button() const { return button_; }
    QSize sizeHint() const override;

    // The mouse came over the button.
    std::function<void(PlayButton)> hovered;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    PlayButton button_;
    int picture_ = 0;
};

// The position slider: tells when the mouse button goes down on it and when it comes up, with the value
// the slider then has.
class PositionSlider : public QSlider {
    Q_OBJECT
public:
    explicit PositionSlider(QWidget* parent = nullptr);

    std::function<void()> pressed;
    std::function<void(int value)> released;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class PlayBarControls : public QWidget {
    Q_OBJECT
public:
    explicit PlayBarControls(QWidget* parent = nullptr);

    // Fills the bar from its left edge to `right` pixels, the slider ending 200 twips before it.
    void PlaceBefore(int right, int height);
    PictureButton* ButtonOf(PlayButton button) const { return buttons_[static_cast<int>(button)]; }

    PictureButton* cmdPlay;
    PictureButton* cmdPlay2;
    PictureButton* cmdPause;
    PictureButton* cmdStop;
    PositionSlider* sldPosition;

private:
    std::array<PictureButton*, 4> buttons_{};
};
