// The play bar tPlay: the tempo frame and the volume frame; the play buttons and the position slider come
// with playback.
#pragma once

#include <QLabel>
#include <QToolBar>
#include <functional>

class QFrame;

// A label that tells when it is clicked.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class PlayBar : public QToolBar {
    Q_OBJECT
public:
    explicit PlayBar(QWidget* parent = nullptr);

    // Places the frames from the right edge: the volume frame 1850 twips from it, the tempo frame 1950
    // twips left of the volume frame.
    void ArrangeFrames();

    QFrame* fraTempo;
    QFrame* fraVolume;
    ClickLabel* lblTempo;
    ClickLabel* lblXTempo;
    ClickLabel* lblVolume;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* body_;
};
