// The drawing surface on a QPainter: twips mapped onto the painter's units, pens in target pixels.
#include "platform/paint/qpainter_surface.h"

#include "platform/paint/glyph_art.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

QColor ToQColor(Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont TwipsFont(const FontSpec& spec) {
    QFont font(spec.name.isEmpty() ? QStringLiteral("Arial") : spec.name);
    font.setPixelSize(std::max(1, int(std::lround(spec.size * 20))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    // Metrics taken at twip sizes must not depend on the pixel grid of one device.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void InstallFontSubstitutions() {
    for (const char* name : {"Arial", "MS Sans Serif", "Helvetica"}) {
        const QString family = QString::fromLatin1(name);
        if (!QFont::substitutes(family).contains(QStringLiteral("Liberation Sans"))) {
            QFont::insertSubstitution(family, QStringLiteral("Liberation Sans"));
        }
    }
}

QPainterSurface::QPainterSurface(QPainter& painter, QSizeF sizeInUnits, double unitTwips,
                                 double devicePixelRatio)
    : painter_(painter), unitTwips_(unitTwips), devicePixelsPerTwip_(devicePixelRatio / unitTwips),
      width_(int(std::lround(sizeInUnits.width() * unitTwips))),
      height_(int(std::lround(sizeInUnits.height() * unitTwips))) {
    InstallFontSubstitutions();
    painter_.save();
    painter_.scale(1 / unitTwips, 1 / unitTwips);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    font_ = TwipsFont(FontSpec{QStringLiteral("Arial"), 10, false, false});
}

QPainterSurface::~QPainterSurface() {
    painter_.restore();
}

void QPainterSurface::Clear() {
    painter_.fillRect(QRectF(0, 0, width_, height_), ToQColor(back_));
}

double QPainterSurface::Snapped(double twips) const {
    const double device = twips * devicePixelsPerTwip_;
    const long devicePen = std::lround(PenTwips() * devicePixelsPerTwip_);
    // An odd number of device pixels is centred on a pixel, an even number on a pixel edge.
    const double snapped = devicePen % 2 == 1 ? std::floor(device) + 0.5 : std::round(device);
    return snapped / devicePixelsPerTwip_;
}

void QPainterSurface::Line(int x1, int y1, int x2, int y2, std::optional<Color> color) {
    QPen pen(ToQColor(color.value_or(fore_)), PenTwips(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(pen);
    QPointF from(x1, y1);
    QPointF to(x2, y2);
    if (y1 == y2) {
        from.setY(Snapped(y1));
        to.setY(from.y());
    }
    if (x1 == x2) {
        from.setX(Snapped(x1));
        to.setX(from.x());
    }
    painter_.drawLine(from, to);
}

void QPainterSurface::Circle(int x, int y, int radius, std::optional<Color> color,
                             std::optional<double> startAngle, std::optional<double> endAngle,
                             std::optional<double> aspect) {
    const QColor ink = ToQColor(color.value_or(fore_));
    const double ratio = aspect.value_or(1.0);
    const double r = std::abs(double(radius));
    const double rx = ratio < 1 ? r : r / ratio;
    const double ry = ratio < 1 ? r * ratio : r;
    const QRectF box(x - rx, y - ry, 2 * rx, 2 * ry);
    const bool arc = startAngle || endAngle;
    if (!arc && std::max(rx, ry) < PenTwips()) {
        // A circle smaller than its own pen is all ink: a dot, at least as big as an engraved one.
        const double inkRadius = std::max(std::max(rx, ry) + PenTwips() / 2, 1.6 * PenTwips());
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(ink);
        painter_.drawEllipse(QPointF(x, y), inkRadius, inkRadius * (ry / std::max(rx, 1e-9)));
        painter_.setBrush(Qt::NoBrush);
        return;
    }
    painter_.setPen(QPen(ink, PenTwips(), Qt::SolidLine, Qt::FlatCap));
    painter_.setBrush(Qt::NoBrush);
    if (!arc) {
        painter_.drawEllipse(box);
        return;
    }
    constexpr double kDegrees = 180 / std::numbers::pi;
    const double start = std::abs(startAngle.value_or(0)) * kDegrees;
    double span = std::abs(endAngle.value_or(2 * std::numbers::pi)) * kDegrees - start;
    if (span < 0) {
        span += 360;
    }
    QPainterPath path;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, span);
    painter_.drawPath(path);
}

void QPainterSurface::DrawPicture(Picture picture, int x, int y) {
    const QSizeF size = GlyphSize(picture);
    PaintGlyph(painter_, picture, QRectF(QPointF(x, y), size));
}

void QPainterSurface::DrawPictureStretched(Picture picture, int x, int y, int width, int height) {
    PaintGlyph(painter_, picture, QRectF(x, y, width, height));
}

void QPainterSurface::SetCurrentPosition(int x, int y) {
    x_ = x;
    y_ = y;
}

void QPainterSurface::SetFont(const FontSpec& font) {
    font_ = TwipsFont(font);
}

void QPainterSurface::Print(const QString& text) {
    painter_.setFont(font_);
    painter_.setPen(ToQColor(fore_));
    const QFontMetricsF metrics(font_);
    painter_.drawText(QPointF(x_, y_ + metrics.ascent()), text);
    // The next print starts on the following text line, as on a printer.
    y_ += metrics.height();
}

int QPainterSurface::TextWidth(const QString& text, const FontSpec& font) const {
    return int(std::lround(QFontMetricsF(TwipsFont(font)).horizontalAdvance(text)));
}
