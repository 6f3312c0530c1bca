// The play bar's pictures and the playing marker, drawn as vectors.
#include "midi/ui/play_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

enum class Look { Normal, Hover, Pressed };
enum class Glyph { Play, PlayFromNote, Pause, Stop };

constexpr int kMarkerWidth = 195 / 15;
constexpr int kMarkerHeight = 120 / 15;

QPixmap Canvas(int width, int height, qreal ratio) {
    QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void DrawBackground(QPainter& painter, Look look) {
    const QRectF box(0.5, 0.5, kPlayPictureSize - 1, kPlayPictureSize - 1);
    if (look == Look::Normal)
        return;
    const QColor fill = look == Look::Hover ? QColor(0xDD, 0xE8, 0xF6) : QColor(0xB4, 0xC8, 0xE4);
    const QColor edge = look == Look::Hover ? QColor(0x7A, 0x9C, 0xCB) : QColor(0x4A, 0x6A, 0x9A);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 3, 3);
}

void DrawGlyph(QPainter& painter, Glyph glyph, Look look) {
    const QColor ink = look == Look::Pressed ? QColor(0x10, 0x70, 0x20) : QColor(0x30, 0x30, 0x30);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const qreal offset = look == Look::Pressed ? 0.5 : 0;
    painter.translate(offset, offset);
    switch (glyph) {
    case Glyph::Play: {
        QPainterPath path;
        path.moveTo(7, 5);
        path.lineTo(17, 11);
        path.lineTo(7, 17);
        path.closeSubpath();
        painter.drawPath(path);
        break;
    }
    case Glyph::PlayFromNote: {
        painter.drawRect(QRectF(5, 5, 2.5, 12));
        QPainterPath path;
        path.moveTo(9, 5);
        path.lineTo(18, 11);
        path.lineTo(9, 17);
        path.closeSubpath();
        painter.drawPath(path);
        break;
    }
    case Glyph::Pause:
        painter.drawRect(QRectF(6.5, 5, 3.5, 12));
        painter.drawRect(QRectF(12, 5, 3.5, 12));
        break;
    case Glyph::Stop:
        painter.drawRect(QRectF(6, 6, 10, 10));
        break;
    }
}

} // namespace

QPixmap PlayBarPicture(int number, qreal devicePixelRatio) {
    if (number < 1 || number > 12)
        return QPixmap();
    Glyph glyph;
    Look look;
    if (number <= 8) {
        glyph = static_cast<Glyph>((number - 1) / 2);
        look = number % 2 == 1 ? Look::Normal : Look::Hover;
    } else {
        glyph = static_cast<Glyph>(number - 9);
        look = Look::Pressed;
    }
    QPixmap pixmap = Canvas(kPlayPictureSize, kPlayPictureSize, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawBackground(painter, look);
    DrawGlyph(painter, glyph, look);
    return pixmap;
}

QPixmap MarkerPicture(qreal devicePixelRatio) {
    QPixmap pixmap = Canvas(kMarkerWidth, kMarkerHeight, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD0, 0x20, 0x20));
    QPainterPath path;
    path.moveTo(kMarkerWidth / 2.0, 0);
    path.lineTo(kMarkerWidth, kMarkerHeight);
    path.lineTo(0, kMarkerHeight);
    path.closeSubpath();
    painter.drawPath(path);
    return pixmap;
}
