// The spin scroll bar: a vertical scroll bar whose steps go up the way its arrows point.
#include "platform/qt/spin_scroll_bar.h"

#include <QWheelEvent>

SpinScrollBar::SpinScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    setInvertedAppearance(true);
    // The keys reach the steps reversed below: inverted here, they come out the way they point.
    setInvertedControls(true);
    connect(this, &QAbstractSlider::actionTriggered, this, &SpinScrollBar::Reverse);
}

// The arrows and the clicks in the groove step by the style's reckoning, top meaning lower; the value is
// still the one before the step when the action is announced, so the step is taken the other way.
void SpinScrollBar::Reverse(int action) {
    switch (action) {
    case SliderSingleStepAdd:
        setSliderPosition(value() - singleStep());
        break;
    case SliderSingleStepSub:
        setSliderPosition(value() + singleStep());
        break;
    case SliderPageStepAdd:
        setSliderPosition(value() - pageStep());
        break;
    case SliderPageStepSub:
        setSliderPosition(value() + pageStep());
        break;
    default:
        break;
    }
}

// A scroll bar lowers its value when the wheel turns away; a spin button raises it.
void SpinScrollBar::wheelEvent(QWheelEvent* event) {
    QWheelEvent reversed(event->position(), event->globalPosition(), -event->pixelDelta(),
                         -event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                         event->inverted(), event->source());
    QScrollBar::wheelEvent(&reversed);
    event->setAccepted(reversed.isAccepted());
}
