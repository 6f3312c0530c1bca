// The backing picture of the score views.
#include "render/ui/score_canvas.h"

#include "core/application.h"
#include "platform/paint/qpainter_surface.h"
#include "render/redraw.h"

#include <QPainter>
#include <cmath>

bool ScoreCanvas::Fits(QSize logicalSize, double devicePixelRatio) const {
    return !image_.isNull() && image_.devicePixelRatio() == devicePixelRatio &&
           image_.size() == logicalSize * devicePixelRatio;
}

void ScoreCanvas::Redraw(Application& app, ScoreViewShell& shell, QSize logicalSize,
                         double devicePixelRatio) {
    if (!app.settings || logicalSize.isEmpty()) {
        return;
    }
    if (!Fits(logicalSize, devicePixelRatio)) {
        image_ = QImage(logicalSize * devicePixelRatio, QImage::Format_RGB32);
        image_.setDevicePixelRatio(devicePixelRatio);
        image_.fill(Qt::white);
    }
    QPainter painter(&image_);
    {
        QPainterSurface surface(painter, QSizeF(logicalSize), QPainterSurface::kScreenUnitTwips,
                                devicePixelRatio, &cache_);
        RedrawScope scope = RedrawScopeOf(app, shell);
        RedrawScore(scope, surface, false);
    }
}
