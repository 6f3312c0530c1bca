// The score view pctTab: the score drawn from a backing picture, with its vertical scroll bar vscrPctTab.
#pragma once

#include "render/score_view_scope.h"
#include "render/score_view_shell.h"
#include "render/ui/score_canvas.h"

#include <QWidget>
#include <functional>

class QScrollBar;

// What the window around the view provides; a hook left empty does nothing.
struct ScoreWindowHooks {
    std::function<void(bool)> EnablePositionSlider;
    std::function<void(int)> SetPositionSliderMaximum;
    std::function<void(const QString&)> SetWaitText;
    // The main window's caption.
    std::function<void(const QString&)> SetCaption;
    // Ctrl + the mouse wheel: zoom in (steps > 0) or out by that many steps.
    std::function<void(int)> Zoom;
};

class ScoreView : public QWidget, public ScoreViewShell {
    Q_OBJECT
public:
    explicit ScoreView(ScoreViewScope scope, QWidget* parent = nullptr);

    // Redraws the score now (the layout follows the view's width) and shows it.
    void Redraw();
    // Redraws the score at the next paint: several requests in one pass of the event loop draw once.
    void Invalidate() {
        stale_ = true;
        update();
    }
    void SetWindowHooks(ScoreWindowHooks hooks) { hooks_ = std::move(hooks); }
    // The note edit box pctEdit, once there is one: it gets the keyboard after redraws and scrolling.
    void SetEditBox(QWidget* editBox) { pctEdit_ = editBox; }
    QScrollBar* ScrollBar() const { return vscrPctTab; }
    // Twips a pixel of the view shows: 15 at the zoom of 100 %.
    double UnitTwips() const;
    const QImage& Drawing() const { return canvas_.Image(); }

    // ScoreViewShell
    void ShowScoreView(bool visible) override;
    void SetBusyCursor(bool busy) override;
    void SetCaption(const QString& caption) override;
    void EnablePositionSlider(bool enabled) override;
    void SetPositionSliderMaximum(int maximum) override;
    void SetScrollMaximum(int maximum) override;
    void SetWaitText(const QString& text) override;
    bool IsMinimised() const override;
    void FocusEditBox() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Redraws the backing picture and gives the part of the view that changed.
    QRect DrawBacking();
    // Tells on stderr the moment the score's notes were first painted, when the start-up is timed.
    void ReportFirstPaint();
    void PlaceScrollBar();
    // A click in the scroll bar's track moves by the lines the view shows.
    void SetPageStep();
    // Whole notches turned so far: a touchpad's smaller steps are added up.
    int WheelNotches(const QWheelEvent& event);
    void FollowScrollBar(int value);
    void ScrollSettled();

    ScoreViewScope scope_;
    QScrollBar* vscrPctTab;
    QWidget* pctEdit_ = nullptr;
    ScoreCanvas canvas_;
    ScoreWindowHooks hooks_;
    bool stale_ = true;
    // Eighths of a wheel notch not yet turned into a line or a zoom step, and which of the two they are for.
    int wheelRest_ = 0;
    bool wheelZooms_ = false;
    // BRISALTO_REPORT_FIRST_PAINT set: the first paint that shows notes is told once.
    bool reportFirstPaint_ = qEnvironmentVariableIsSet("BRISALTO_REPORT_FIRST_PAINT");
};
