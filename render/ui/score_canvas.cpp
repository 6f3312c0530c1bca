// The backing picture of the score views: each redraw is recorded, then painted where it differs from
// the drawing the picture already shows.
#include "render/ui/score_canvas.h"

#include "platform/paint/display_list_surface.h"
#include "platform/paint/qpainter_surface.h"
#include "render/redraw.h"
#include "render/score_view_scope.h"

#include <QPainter>
#include <cmath>

bool ScoreCanvas::Fits(QSize logicalSize, double devicePixelRatio) const {
    return !image_.isNull() && image_.devicePixelRatio() == devicePixelRatio &&
           image_.size() == logicalSize * devicePixelRatio;
}

QRectF ScoreCanvas::DevicePixelsOver(const QRectF& twips) const {
    const double ratio = image_.devicePixelRatio();
    const QRectF device(twips.topLeft() * ratio / unitTwips_, twips.size() * ratio / unitTwips_);
    const QRect whole = QRect(QPoint(0, 0), image_.size()) & device.toAlignedRect();
    return QRectF(QPointF(whole.topLeft()) / ratio, QSizeF(whole.size()) / ratio);
}

QRect ScoreCanvas::Redraw(ScoreViewScope& scope, ScoreViewShell& shell, QSize logicalSize,
                          double devicePixelRatio, double unitTwips) {
    if (logicalSize.isEmpty()) {
        return {};
    }
    // A new scale draws every pixel afresh.
    if (unitTwips != unitTwips_) {
        unitTwips_ = unitTwips;
        shownKnown_ = false;
    }
    const double unit = unitTwips_;
    if (!Fits(logicalSize, devicePixelRatio)) {
        image_ = QImage(logicalSize * devicePixelRatio, QImage::Format_RGB32);
        image_.setDevicePixelRatio(devicePixelRatio);
        image_.fill(Qt::white);
        shownKnown_ = false;
    }
    DisplayList drawing;
    // Successive drawings of a view are about as long as each other.
    drawing.reserve(shown_.size());
    {
        DisplayListSurface recorder(drawing, QSizeF(logicalSize), unit, cache_);
        RedrawScope redraw = scope.Redraw(shell);
        RedrawScore(redraw, recorder, false);
    }
    // A redraw that drew nothing (minimised, importing) leaves the picture as it was.
    if (drawing.empty()) {
        return {};
    }
    const QRectF whole(QPointF(0, 0), QSizeF(logicalSize) * unit);
    const bool afresh = StartsWithClear(drawing, whole);
    const QRectF changed = afresh && shownKnown_ ? ChangedArea(shown_, drawing) : whole;
    const QRectF pixels = DevicePixelsOver(changed);
    if (!pixels.isEmpty()) {
        QPainter painter(&image_);
        painter.setClipRect(pixels);
        QPainterSurface surface(painter, QSizeF(logicalSize), unit, devicePixelRatio, &cache_);
        Replay(drawing, surface, QRectF(pixels.topLeft() * unit, pixels.size() * unit));
    }
    shown_ = std::move(drawing);
    shownKnown_ = afresh;
    return pixels.toAlignedRect();
}
