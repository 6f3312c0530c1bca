// The score view: redraws into its backing picture, repaints from it, and scrolls by whole lines.
#include "render/ui/score_view.h"

#include "render/zoom.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kScrollBarWidth = 17;
// The angle of one notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

} // namespace

ScoreView::ScoreView(ScoreViewScope scope, QWidget* parent)
    : QWidget(parent), scope_(scope), vscrPctTab(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("pctTab"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    vscrPctTab->setObjectName(QStringLiteral("vscrPctTab"));
    vscrPctTab->setRange(0, 0);
    vscrPctTab->setPageStep(1);
    connect(vscrPctTab, &QScrollBar::valueChanged, this, [this](int value) {
        if (vscrPctTab->isSliderDown()) {
            FollowScrollBar(value);
        } else {
            ScrollSettled();
        }
    });
    connect(vscrPctTab, &QScrollBar::sliderReleased, this, [this] { ScrollSettled(); });
    PlaceScrollBar();
}

void ScoreView::Redraw() {
    update(DrawBacking());
}

QRect ScoreView::DrawBacking() {
    // A redraw asked while the window is minimised draws nothing: the next paint draws afresh.
    stale_ = IsMinimised();
    QRect changed = canvas_.Redraw(scope_, *this, size(), devicePixelRatioF(), UnitTwips());
    // A layout with fewer lines can leave the first visible line past the end: come back to the scroll bar's
    // last value. The last line itself may stay first: playback shows the line it plays at the top, even
    // the only line of a score.
    const int maximum = vscrPctTab->maximum();
    if (scope_.display.FirstVisibleLine > std::max<int>(maximum, scope_.layout.LineCount)) {
        scope_.display.FirstVisibleLine = static_cast<int16_t>(maximum);
        changed |= canvas_.Redraw(scope_, *this, size(), devicePixelRatioF(), UnitTwips());
    }
    const QSignalBlocker blocker(vscrPctTab);
    vscrPctTab->setValue(scope_.display.FirstVisibleLine);
    SetPageStep();
    return changed;
}

void ScoreView::paintEvent(QPaintEvent* event) {
    if (stale_ || !canvas_.Fits(size(), devicePixelRatioF())) {
        // What changed beyond the part being painted is painted next.
        const QRect changed = DrawBacking();
        if (!event->rect().contains(changed)) {
            update(changed);
        }
    }
    QPainter painter(this);
    const QImage& image = canvas_.Image();
    if (image.isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    // Only the part asked for is copied: a key repaints a few notes of a large view.
    const QRect part = event->rect() & rect();
    const double ratio = image.devicePixelRatio();
    painter.drawImage(QPointF(part.topLeft()), image,
                      QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    if (reportFirstPaint_) {
        ReportFirstPaint();
    }
}

void ScoreView::ReportFirstPaint() {
    // Records 0 and 1 are the heading: a note stands from record 2 on.
    if (scope_.layout.LastEvent < 2) {
        return;
    }
    reportFirstPaint_ = false;
    // The steady clock of the system, which a timing program started before this one reads too.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "brisalto: first paint of the score's notes at %lld ns\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
}

double ScoreView::UnitTwips() const {
    return ZoomedTwipsPerPixel(scope_.display.ZoomPercent);
}

void ScoreView::resizeEvent(QResizeEvent*) {
    PlaceScrollBar();
    SetPageStep();
    stale_ = true;
}

// Ctrl + the wheel zooms; the wheel with another modifier is not a scroll and goes on to the window.
void ScoreView::wheelEvent(QWheelEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool zoom = modifiers == Qt::ControlModifier && hooks_.Zoom;
    if (modifiers != Qt::NoModifier && !zoom) {
        wheelRest_ = 0;
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    if (zoom != wheelZooms_) {
        wheelRest_ = 0;
        wheelZooms_ = zoom;
    }
    const int notches = WheelNotches(*event);
    if (notches == 0) {
        return;
    }
    if (zoom) {
        hooks_.Zoom(notches);
    } else {
        // Turning the wheel away from oneself goes up the score.
        vscrPctTab->setValue(vscrPctTab->value() - notches);
    }
}

int ScoreView::WheelNotches(const QWheelEvent& event) {
    wheelRest_ += event.angleDelta().y();
    const int notches = wheelRest_ / kWheelNotch;
    wheelRest_ -= notches * kWheelNotch;
    return notches;
}

void ScoreView::SetPageStep() {
    // The lines the view shows, as the cursor's scrolling counts them.
    const int lineHeight = scope_.display.LineHeight;
    const int shown = lineHeight > 0 ? static_cast<int>(std::lround(height() * UnitTwips() / lineHeight)) : 1;
    vscrPctTab->setPageStep(std::max(1, shown));
}

void ScoreView::PlaceScrollBar() {
    vscrPctTab->setGeometry(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
}

// While the thumb is dragged the cursor follows first; the score is redrawn at each step only when the
// settings ask for it.
void ScoreView::FollowScrollBar(int value) {
    scope_.display.FirstVisibleLine = static_cast<int16_t>(value);
    scope_.cursor.SelectNote(scope_.score.CurrentNote, true);
    if (scope_.display.RepaintOnChange) {
        Redraw();
    }
}

void ScoreView::ScrollSettled() {
    scope_.display.FirstVisibleLine = static_cast<int16_t>(vscrPctTab->value());
    QCoreApplication::processEvents();
    Redraw();
    scope_.cursor.SelectNote(scope_.score.CurrentNote, true);
    FocusEditBox();
}

void ScoreView::ShowScoreView(bool visible) {
    if (visible == isHidden()) {
        setVisible(visible);
    }
}

void ScoreView::SetBusyCursor(bool busy) {
    QWidget* target = window();
    if (busy) {
        target->setCursor(Qt::WaitCursor);
    } else {
        target->unsetCursor();
    }
}

void ScoreView::SetCaption(const QString& caption) {
    if (hooks_.SetCaption) {
        hooks_.SetCaption(caption);
    }
}

void ScoreView::EnablePositionSlider(bool enabled) {
    if (hooks_.EnablePositionSlider) {
        hooks_.EnablePositionSlider(enabled);
    }
}

void ScoreView::SetPositionSliderMaximum(int maximum) {
    if (hooks_.SetPositionSliderMaximum) {
        hooks_.SetPositionSliderMaximum(maximum);
    }
}

void ScoreView::SetScrollMaximum(int maximum) {
    const QSignalBlocker blocker(vscrPctTab);
    vscrPctTab->setRange(0, std::max(0, maximum));
}

void ScoreView::SetWaitText(const QString& text) {
    if (hooks_.SetWaitText) {
        hooks_.SetWaitText(text);
    }
}

bool ScoreView::IsMinimised() const {
    return window()->isMinimized();
}

void ScoreView::FocusEditBox() {
    if (pctEdit_ && pctEdit_->isVisible()) {
        pctEdit_->setFocus(Qt::OtherFocusReason);
    }
}
