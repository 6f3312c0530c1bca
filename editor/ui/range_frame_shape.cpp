// A dotted navy rectangle laid over the score view: the selection frames of the range dialog.
#include "editor/ui/range_frame_shape.h"

#include "files/ui/tiled_window.h"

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
    setGeometry(TwipsToPixels(twips.left()), TwipsToPixels(twips.top()),
                std::max(TwipsToPixels(twips.width()), 2), std::max(TwipsToPixels(twips.height()), 2));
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
