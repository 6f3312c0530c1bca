// Drawing the whole score on one picture, laid out as the editor shows it.
#include "convert/score_picture.h"

#include "app/application.h"
#include "app/render_scope_of.h"
#include "convert/score_layout.h"
#include "platform/paint/qpainter_surface.h"
#include "render/redraw.h"

#include <QPainter>
#include <cmath>

QImage DrawScorePicture(Application& app, int widthTwips) {
    LayOutScoreAsShown(app, widthTwips);
    NullScoreViewShell shell;
    RedrawScope scope = RedrawScopeOf(app, shell);

    const int lines = app.layout.LineCount + 1;
    const int heightTwips = app.display.TopMargin + lines * app.display.LineHeight + app.display.BottomMargin;
    const double unit = QPainterSurface::kScreenUnitTwips;
    const QSizeF size(widthTwips / unit, heightTwips / unit);
    QImage picture(int(std::ceil(size.width())), int(std::ceil(size.height())), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    {
        QPainterSurface surface(painter, size, unit);
        surface.SetBackColor(kWhite);
        RedrawScore(scope, surface, true);
    }
    painter.end();
    return picture;
}
