// A score-view shell that records what the redraw asks of the window, one line per call.
#pragma once

#include "render/score_view_shell.h"

#include <QStringList>

class RecordingScoreViewShell : public ScoreViewShell {
public:
    void ShowScoreView(bool visible) override;
    void SetBusyCursor(bool busy) override;
    void SetCaption(const QString& text) override;
    void EnablePositionSlider(bool enabled) override;
    void SetPositionSliderMaximum(int maximum) override;
    void SetScrollMaximum(int maximum) override;
    void SetWaitText(const QString& text) override;
    bool IsMinimised() const override { return minimised; }
    void FocusEditBox() override;

    // "show 1", "busy 0", "caption C:/x.bsl", "slider 1", "slider max 9", "scroll max 2", "wait T", "focus".
    QStringList calls;
    bool minimised = false;
    // What the window shows after the calls.
    bool viewVisible = true;
    bool busy = false;
    bool sliderEnabled = true;
    int sliderMaximum = 0;
    int scrollMaximum = 0;
    QString caption;
    QString waitText;
};
