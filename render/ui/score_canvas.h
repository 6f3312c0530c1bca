// The picture a score view keeps its drawing in: RedrawScore on a QImage at the widget's pixel ratio.
#pragma once

#include "platform/paint/display_list.h"
#include "platform/paint/paint_cache.h"

#include <QImage>
#include <QRect>
#include <QSize>

class ScoreViewShell;
struct ScoreViewScope;

class ScoreCanvas {
public:
    // Redraws the score on a picture of `logicalSize` pixels (`unitTwips` twips each: 15 at 100 %) at
    // `devicePixelRatio` and gives the part of the picture that changed (logical pixels); only that part
    // is painted again. Nothing happens while there are no settings to read.
    QRect Redraw(ScoreViewScope& scope, ScoreViewShell& shell, QSize logicalSize, double devicePixelRatio,
                 double unitTwips = 15);
    const QImage& Image() const { return image_; }
    // Whether the picture has been drawn at that size and ratio.
    bool Fits(QSize logicalSize, double devicePixelRatio) const;

private:
    // The device pixels that cover `twips`, as logical pixels.
    QRectF DevicePixelsOver(const QRectF& twips) const;

    QImage image_;
    double unitTwips_ = 15;
    PaintCache cache_;
    // What the picture shows, when it was painted afresh by a list of its own.
    DisplayList shown_;
    bool shownKnown_ = false;
};
