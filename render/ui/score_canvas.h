// The picture a score view keeps its drawing in: RedrawScore on a QImage at the widget's pixel ratio.
#pragma once

#include "platform/paint/paint_cache.h"

#include <QImage>
#include <QSize>

struct Application;
class ScoreViewShell;

class ScoreCanvas {
public:
    // Redraws the score on a picture of `logicalSize` pixels (15 twips each) at `devicePixelRatio`.
    // Nothing happens while the application has no settings to read.
    void Redraw(Application& app, ScoreViewShell& shell, QSize logicalSize, double devicePixelRatio);
    const QImage& Image() const { return image_; }
    // Whether the picture has been drawn at that size and ratio.
    bool Fits(QSize logicalSize, double devicePixelRatio) const;

private:
    QImage image_;
    PaintCache cache_;
};
