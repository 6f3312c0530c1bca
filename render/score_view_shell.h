// What the score redraw asks of the window around the score view: visibility, cursor, caption, the position
// slider, the wait label, the minimised state and the edit box's focus. The main window implements it;
// pictures, paper and tests use the null shell.
#pragma once

#include "platform/surface.h"

#include <QString>

// The system colours the redraw paints with.
constexpr Color kWindowBackgroundColor = kWhite;
constexpr Color kInactiveTitleBarColor = 0x808080;

class ScoreViewShell {
public:
    virtual ~ScoreViewShell() = default;

    virtual void ShowScoreView(bool visible) = 0;
    // The hourglass over the main window, or the normal cursor.
    virtual void SetBusyCursor(bool busy) = 0;
    virtual void SetCaption(const QString& caption) = 0;
    // The position slider sldPosition.
    virtual void EnablePositionSlider(bool enabled) = 0;
    virtual void SetPositionSliderMaximum(int maximum) = 0;
    // The maximum of the score view's vertical scroll bar vscrPctTab.
    virtual void SetScrollMaximum(int maximum) = 0;
    // The label lblWait of the main window.
    virtual void SetWaitText(const QString& text) = 0;
    virtual bool IsMinimised() const = 0;
    // Gives the keyboard to the note edit box pctEdit.
    virtual void FocusEditBox() = 0;
};

// A shell with no window: pictures, paper and the command-line converter.
class NullScoreViewShell : public ScoreViewShell {
public:
    void ShowScoreView(bool) override {}
    void SetBusyCursor(bool) override {}
    void SetCaption(const QString&) override {}
    void EnablePositionSlider(bool) override {}
    void SetPositionSliderMaximum(int) override {}
    void SetScrollMaximum(int) override {}
    void SetWaitText(const QString&) override {}
    bool IsMinimised() const override { return false; }
    void FocusEditBox() override {}
};
