// Painting of the harmonica's ends and holes: chromed cover plates over a comb with its hole.
#include "brisforge/ui/harmonica_pictures.h"

#include "brisforge/tuning_layout.h"
#include "brisforge/ui/twips.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace brisforge {

namespace {

constexpr int kPlateHeight = 160;
constexpr int kCombHeight = kPictureHeight - 2 * kPlateHeight;
constexpr int kEndWidth = 320;

QBrush Chrome(int top, int height) {
    QLinearGradient gradient(0, top, 0, top + height);
    gradient.setColorAt(0.0, QColor(0xF4, 0xF4, 0xF6));
    gradient.setColorAt(0.5, QColor(0xB4, 0xB8, 0xBE));
    gradient.setColorAt(1.0, QColor(0xE2, 0xE4, 0xE8));
    return gradient;
}

QPen Outline() {
    return QPen(QColor(0x55, 0x58, 0x5E), kTwipsPerPixel);
}

// One end cap: the plates rounded on the outer side, the comb showing between them.
void PaintEnd(QPainter& painter, int x, int y, bool left) {
    const QRectF body(x, y, kEndWidth, kPictureHeight);
    QPainterPath path;
    const qreal radius = 140;
    if (left) {
        path.moveTo(body.right(), body.top());
        path.lineTo(body.left() + radius, body.top());
        path.quadTo(body.left(), body.top(), body.left(), body.top() + radius);
        path.lineTo(body.left(), body.bottom() - radius);
        path.quadTo(body.left(), body.bottom(), body.left() + radius, body.bottom());
        path.lineTo(body.right(), body.bottom());
    } else {
        path.moveTo(body.left(), body.top());
        path.lineTo(body.right() - radius, body.top());
        path.quadTo(body.right(), body.top(), body.right(), body.top() + radius);
        path.lineTo(body.right(), body.bottom() - radius);
        path.quadTo(body.right(), body.bottom(), body.right() - radius, body.bottom());
        path.lineTo(body.left(), body.bottom());
    }
    path.closeSubpath();
    painter.setPen(Outline());
    painter.setBrush(Chrome(y, kPictureHeight));
    painter.drawPath(path);
    // The two screws that hold the plates.
    const int screwX = left ? x + 150 : x + kEndWidth - 150;
    painter.setBrush(QColor(0x80, 0x84, 0x8A));
    painter.drawEllipse(QPoint(screwX, y + kPlateHeight / 2), 45, 45);
    painter.drawEllipse(QPoint(screwX, y + kPictureHeight - kPlateHeight / 2), 45, 45);
}

} // namespace

void PaintLeftEnd(QPainter& painter, int x, int y) {
    PaintEnd(painter, x, y, true);
}

void PaintRightEnd(QPainter& painter, int x, int y) {
    PaintEnd(painter, x, y, false);
}

void PaintHole(QPainter& painter, int x, int y, int number) {
    painter.setPen(Outline());
    painter.setBrush(Chrome(y, kPlateHeight));
    painter.drawRect(x, y, kHoleWidth, kPlateHeight);
    painter.setBrush(Chrome(y + kPlateHeight + kCombHeight, kPlateHeight));
    painter.drawRect(x, y + kPlateHeight + kCombHeight, kHoleWidth, kPlateHeight);

    const int combTop = y + kPlateHeight;
    painter.setBrush(QColor(0xB0, 0x7A, 0x48));
    painter.drawRect(x, combTop, kHoleWidth, kCombHeight);
    painter.setBrush(QColor(0x22, 0x1A, 0x14));
    painter.drawRoundedRect(QRect(x + 70, combTop + 25, kHoleWidth - 140, kCombHeight - 50), 40, 40);

    QFont font = painter.font();
    font.setPixelSize(7 * kTwipsPerPixel);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x30, 0x33, 0x38));
    painter.drawText(QRect(x, y, kHoleWidth, kPlateHeight), Qt::AlignCenter, QString::number(number));
}

} // namespace brisforge
