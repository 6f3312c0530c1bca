// The steps a user takes on a scroll bar used as a spin button: its arrows, clicked where the style
// draws them, and the arrow keys.
#pragma once

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <string>

enum class SpinStep { UpArrow, DownArrow, UpKey, DownKey };

inline std::string SpinStepName(SpinStep step) {
    switch (step) {
    case SpinStep::UpArrow:
        return "UpArrow";
    case SpinStep::DownArrow:
        return "DownArrow";
    case SpinStep::UpKey:
        return "UpKey";
    case SpinStep::DownKey:
        return "DownKey";
    }
    return "Unknown";
}

// +1 for the steps that point up, -1 for the others.
inline int SpinStepDirection(SpinStep step) {
    return step == SpinStep::UpArrow || step == SpinStep::UpKey ? 1 : -1;
}

// Where the style puts the upper (`upper`) or lower arrow of a vertical scroll bar.
inline QPoint SpinArrowCentre(const QScrollBar& bar, bool upper) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    option.subControls = QStyle::SC_All;
    const QStyle::SubControl arrow = upper ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, &bar).center();
}

inline void TakeSpinStep(QScrollBar& bar, SpinStep step) {
    switch (step) {
    case SpinStep::UpArrow:
    case SpinStep::DownArrow:
        QTest::mouseClick(&bar, Qt::LeftButton, Qt::NoModifier,
                          SpinArrowCentre(bar, step == SpinStep::UpArrow));
        break;
    case SpinStep::UpKey:
        QTest::keyClick(&bar, Qt::Key_Up);
        break;
    case SpinStep::DownKey:
        QTest::keyClick(&bar, Qt::Key_Down);
        break;
    }
}

inline const SpinStep kSpinSteps[] = {SpinStep::UpArrow, SpinStep::DownArrow, SpinStep::UpKey,
                                      SpinStep::DownKey};
