// The program's icon, drawn: a harmonica seen from the front.
#include "brisprobe/ui/probe_icon.h"

#include <QPainter>

QPixmap ProbeIcon(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    const QRectF body(unit, 5 * unit, 14 * unit, 6 * unit);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), unit / 2));
    painter.setBrush(QColor(0xC8, 0xC8, 0xD0));
    painter.drawRoundedRect(body, unit, unit);
    painter.setBrush(QColor(0x60, 0x30, 0x10));
    painter.setPen(Qt::NoPen);
    for (int hole = 0; hole < 5; ++hole)
        painter.drawRect(QRectF((2 + 2.5 * hole) * unit, 7.2 * unit, 1.6 * unit, 1.6 * unit));
    return picture;
}
