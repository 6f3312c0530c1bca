// A dotted navy rectangle laid over the score view: the selection frames of the range dialog.
#include "editor/ui/range_frame_shape.h"

#include "render/ui/score_view.h"

#include <QPainter>

RangeFrameShape::RangeFrameShape(QWidget* scoreView) : QWidget(scoreView) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void RangeFrameShape::Place(bool visible, const QRect& twips) {
    if (!visible) {
        hide();
        return;
    }
    // The frame follows the score view's zoom.
    const auto* view = qobject_cast<const ScoreView*>(parentWidget());
    const double unit = view ? view->UnitTwips() : 15.0;
    const auto pixels = [unit](int value) { return static_cast<int>(value / unit); };
    setGeometry(pixels(twips.left()), pixels(twips.top()), std::max(pixels(twips.width()), 2),
                std::max(pixels(twips.height()), 2));
    show();
    raise();
}

void RangeFrameShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(QColor(0, 0, 128));
    pen.setStyle(Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
