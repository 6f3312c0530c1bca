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
    void PlaceScrollBar();
    // A click in the scroll bar's track moves by the lines the view shows.
    void SetPageStep();
    // The plain wheel: one line a notch, a touchpad's smaller steps added up.
    void ScrollByWheel(const QWheelEvent& event);
    void FollowScrollBar(int value);
    void ScrollSettled();

    ScoreViewScope scope_;
    QScrollBar* vscrPctTab;
    QWidget* pctEdit_ = nullptr;
    ScoreCanvas canvas_;
    ScoreWindowHooks hooks_;
    bool stale_ = true;
    int wheelRest_ = 0;
};
