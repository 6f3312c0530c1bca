// The drawing surface on a QPainter: twips mapped onto the painter's units, pens in target pixels.
#include "platform/paint/qpainter_surface.h"

#include "platform/paint/glyph_art.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>
#include <array>
#include <cmath>
#include <numbers>

QColor ToQColor(Color color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QColor SeeThroughColor(Color color) {
    QColor tint = ToQColor(color);
    tint.setAlpha(110);
    return tint;
}

QFont TwipsFont(const FontSpec& request) {
    QFont font(request.name.isEmpty() ? QStringLiteral("Arial") : request.name);
    font.setPixelSize(std::max(1, int(std::lround(request.size * 20))));
    font.setBold(request.bold);
    font.setItalic(request.italic);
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
                                 double devicePixelRatio, PaintCache* cache, double penUnitTwips)
    : painter_(painter), unitTwips_(unitTwips), penUnitTwips_(penUnitTwips > 0 ? penUnitTwips : unitTwips),
      devicePixelsPerTwip_(devicePixelRatio / unitTwips),
      width_(int(std::lround(sizeInUnits.width() * unitTwips))),
      height_(int(std::lround(sizeInUnits.height() * unitTwips))),
      ownCache_(cache ? nullptr : std::make_unique<PaintCache>()), cache_(cache ? *cache : *ownCache_) {
    InstallFontSubstitutions();
    onPdf_ = painter_.paintEngine() && painter_.paintEngine()->type() == QPaintEngine::Pdf;
    painter_.save();
    painter_.scale(1 / unitTwips, 1 / unitTwips);
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    SetFont(FontSpec{QStringLiteral("Arial"), 10, false, false});
}

QPainterSurface::~QPainterSurface() {
    pdfText_.Flush(painter_);
    painter_.restore();
}

void QPainterSurface::Clear() {
    // Clearing twice in the same colour with nothing drawn between changes nothing.
    if (!painted_ && cleared_ && clearedWith_ == back_) {
        return;
    }
    BeforeDrawing(QRectF(0, 0, width_, height_), ToQColor(back_));
    painter_.fillRect(QRectF(0, 0, width_, height_), ToQColor(back_));
    painted_ = false;
    cleared_ = true;
    clearedWith_ = back_;
}

double QPainterSurface::Snapped(double twips) const {
    const double device = twips * devicePixelsPerTwip_;
    const long devicePen = std::lround(PenTwips() * devicePixelsPerTwip_);
    // An odd number of device pixels is centred on a pixel, an even number on a pixel edge.
    const double snapped = devicePen % 2 == 1 ? std::floor(device) + 0.5 : std::round(device);
    return snapped / devicePixelsPerTwip_;
}

void QPainterSurface::Line(int x1, int y1, int x2, int y2, std::optional<Color> color) {
    const QColor ink = ToQColor(color.value_or(fore_));
    painted_ = true;
    const double reach = PenTwips();
    BeforeDrawing(
        QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)))
            .adjusted(-reach, -reach, reach, reach),
        ink);
    if (x1 == x2 || y1 == y2) {
        StraightLine(x1, y1, x2, y2, ink);
        return;
    }
    painter_.setPen(LinePen(ink));
    painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QPainterSurface::BeforeDrawing(const QRectF& area, const QColor& ink) {
    if (onPdf_ && pdfText_.Covers(area, ink)) {
        pdfText_.Flush(painter_);
    }
}

void QPainterSurface::UseNoPen() {
    painter_.setPen(noPen_);
}

void QPainterSurface::UseBrush(const QColor& ink) {
    if (brush_.style() != Qt::SolidPattern || brush_.color() != ink) {
        brush_ = QBrush(ink);
    }
    painter_.setBrush(brush_);
}

void QPainterSurface::UseTextPen(const QColor& ink) {
    if (textPen_.color() != ink || textPen_.style() != Qt::SolidLine) {
        textPen_ = QPen(ink);
    }
    painter_.setPen(textPen_);
}

void QPainterSurface::FillBand(const QRectF& box, const QColor& ink) {
    UseNoPen();
    UseBrush(ink);
    if (onPdf_) {
        // Vectors have no pixels to smooth, and each change of the hint would set the brush again.
        painter_.drawRect(box);
        return;
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.drawRect(box);
    painter_.setRenderHint(QPainter::Antialiasing, true);
}

const QPen& QPainterSurface::LinePen(const QColor& ink) {
    if (linePenWidth_ == pen_ && linePenInk_ == ink) {
        return linePen_;
    }
    QPen pen(ink, PenTwips(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    if (std::lround(PenTwips() * devicePixelsPerTwip_) <= 1) {
        // One device pixel: the hairline stroker draws the same line much faster.
        pen.setWidth(0);
        pen.setCosmetic(true);
    }
    linePen_ = pen;
    linePenInk_ = ink;
    linePenWidth_ = pen_;
    return linePen_;
}

// A horizontal or vertical line is a band of whole device pixels: filled without antialiasing, it is sharp
// and fast.
void QPainterSurface::StraightLine(int x1, int y1, int x2, int y2, const QColor& ink) {
    const double half = PenTwips() / 2;
    QRectF band;
    if (y1 == y2) {
        const double y = Snapped(y1);
        band = QRectF(QPointF(std::min(x1, x2) - half, y - half), QPointF(std::max(x1, x2) + half, y + half));
    } else {
        const double x = Snapped(x1);
        band = QRectF(QPointF(x - half, std::min(y1, y2) - half), QPointF(x + half, std::max(y1, y2) + half));
    }
    if (onPdf_) {
        // The square-capped stroke along the band's middle covers the band: the slanted strokes beside it
        // (an arrow's head) then keep the same pen.
        painter_.setPen(LinePen(ink));
        if (y1 == y2) {
            painter_.drawLine(QPointF(band.left() + half, band.center().y()),
                              QPointF(band.right() - half, band.center().y()));
        } else {
            painter_.drawLine(QPointF(band.center().x(), band.top() + half),
                              QPointF(band.center().x(), band.bottom() - half));
        }
        return;
    }
    FillBand(band, ink);
}

// A rectangle is snapped to whole device pixels (at least one) and filled without antialiasing, so that a
// staff line or a stem is sharp on screen and keeps its width on paper; other shapes are antialiased.
void QPainterSurface::Fill(std::span<const TwipPoint> shape, Color color) {
    if (shape.size() < 3) {
        return;
    }
    painted_ = true;
    const QColor ink = ToQColor(color);
    BeforeDrawing(BoundsOf(shape).adjusted(-1, -1, 1, 1), ink);
    const bool rectangle = shape.size() == 4 && shape[0].x == shape[3].x && shape[1].x == shape[2].x &&
                           shape[0].y == shape[1].y && shape[2].y == shape[3].y;
    if (rectangle) {
        const QRectF box = BoundsOf(shape);
        const auto edges = [this](double from, double to) {
            double a = std::round(from * devicePixelsPerTwip_);
            double b = std::round(to * devicePixelsPerTwip_);
            if (b - a < 1) {
                // Thinner than a device pixel: the one pixel where most of the band falls.
                a = std::floor((from + to) / 2 * devicePixelsPerTwip_);
                b = a + 1;
            }
            return std::pair(a / devicePixelsPerTwip_, b / devicePixelsPerTwip_);
        };
        const auto [left, right] = edges(box.left(), box.right());
        const auto [top, bottom] = edges(box.top(), box.bottom());
        FillBand(QRectF(QPointF(left, top), QPointF(right, bottom)), ink);
        return;
    }
    QVarLengthArray<QPointF, 32> corners;
    for (const TwipPoint& corner : shape) {
        corners.append(QPointF(corner.x, corner.y));
    }
    UseNoPen();
    UseBrush(ink);
    painter_.drawPolygon(corners.data(), int(corners.size()));
}

CircleRadii RadiiOfCircle(int radius, std::optional<double> aspect, double penTwips) {
    const double ratio = aspect.value_or(1.0);
    const double r = std::abs(double(radius));
    CircleRadii radii;
    radii.x = ratio < 1 ? r : r / ratio;
    radii.y = ratio < 1 ? r * ratio : r;
    // A circle smaller than its own pen is all ink: a dot, at least as big as an engraved one.
    radii.dotX = std::max(std::max(radii.x, radii.y) + penTwips / 2, 1.6 * penTwips);
    radii.dotY = radii.dotX * (radii.y / std::max(radii.x, 1e-9));
    return radii;
}

void QPainterSurface::Circle(int x, int y, int radius, std::optional<Color> color,
                             std::optional<double> startAngle, std::optional<double> endAngle,
                             std::optional<double> aspect) {
    painted_ = true;
    const QColor ink = ToQColor(color.value_or(fore_));
    const CircleRadii radii = RadiiOfCircle(radius, aspect, PenTwips());
    const QRectF box(x - radii.x, y - radii.y, 2 * radii.x, 2 * radii.y);
    const double reach = std::max({PenTwips(), radii.dotX - radii.x, radii.dotY - radii.y});
    BeforeDrawing(box.adjusted(-reach, -reach, reach, reach), ink);
    const bool arc = startAngle || endAngle;
    // A circle smaller than its pen, or as small as the dots of the score (radius 10), is a filled dot: on
    // a zoomed view or on paper the pen is thinner than the dot and would leave a ring.
    constexpr double kLargestDotTwips = 20;
    const double largest = std::max(radii.x, radii.y);
    if (!arc && (largest < PenTwips() || largest <= kLargestDotTwips)) {
        UseNoPen();
        UseBrush(ink);
        painter_.drawEllipse(QPointF(x, y), radii.dotX, radii.dotY);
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
    PaintPicture(picture, QRectF(QPointF(x, y), GlyphSize(picture)));
}

void QPainterSurface::DrawPictureStretched(Picture picture, int x, int y, int width, int height) {
    PaintPicture(picture, QRectF(x, y, width, height));
}

void QPainterSurface::PaintPicture(Picture picture, const QRectF& target) {
    painted_ = true;
    if (onPdf_) {
        const std::optional<MusicLetter> letter = MusicLetterFor(picture, target);
        if (letter && !pdfText_.Covers(target, Qt::black)) {
            pdfText_.Add(letter->run, letter->origin, Qt::black, target);
            return;
        }
        // The paper texture is of no one colour: any held text under it goes first.
        BeforeDrawing(target, picture == Picture::Fond ? QColor() : QColor(Qt::black));
    }
    const QTransform& world = painter_.transform();
    // A surface that keeps its cache across redraws blits glyphs rasterised once; paper draws the outlines.
    if (!ownCache_ && picture != Picture::Fond && world.type() <= QTransform::TxScale) {
        const double ratio = devicePixelsPerTwip_ * unitTwips_;
        // The corner in quarter pixels: the whole pixels place the picture, the quarters pick its phase.
        const QPointF topLeft = world.map(target.topLeft()) * ratio;
        const long quarterX = std::lround(topLeft.x() * 4);
        const long quarterY = std::lround(topLeft.y() * 4);
        const QPoint corner(int(std::floor(quarterX / 4.0)), int(std::floor(quarterY / 4.0)));
        const QRectF device(QPointF((quarterX - 4 * corner.x()) / 4.0, (quarterY - 4 * corner.y()) / 4.0),
                            world.mapRect(target).size() * ratio);
        const QImage& glyph = cache_.Glyph(picture, device, ratio);
        if (!glyph.isNull()) {
            painter_.save();
            painter_.resetTransform();
            painter_.drawImage(QPointF(corner) / ratio, glyph);
            painter_.restore();
            return;
        }
    }
    PaintGlyph(painter_, picture, target);
}

void QPainterSurface::SetCurrentPosition(int x, int y) {
    x_ = x;
    y_ = y;
}

void QPainterSurface::SetFont(const FontSpec& font) {
    font_ = &cache_.Font(font, TwipsFont);
}

void QPainterSurface::PrintAt(QPointF corner, const QString& text) {
    x_ = corner.x();
    y_ = corner.y();
    Print(text);
}

void QPainterSurface::Print(const QString& text) {
    painted_ = true;
    painter_.setFont(font_->font);
    const QColor ink = ToQColor(fore_);
    if (onPdf_) {
        const QRectF area(x_, y_, font_->Width(text), font_->metrics.height());
        BeforeDrawing(area, ink);
        for (const QGlyphRun& run : font_->Runs(text)) {
            pdfText_.Add(run, QPointF(x_, y_), ink, area);
        }
    } else {
        UseTextPen(ink);
        painter_.drawStaticText(QPointF(x_, y_), font_->Laid(text, painter_.transform()));
    }
    // The next print starts on the following text line, as on a printer.
    y_ += font_->metrics.height();
}

int QPainterSurface::TextWidth(const QString& text, const FontSpec& font) const {
    return MeasuredTextWidth(cache_, text, font);
}

int MeasuredTextWidth(PaintCache& cache, const QString& text, const FontSpec& font) {
    return int(std::lround(cache.Font(font, TwipsFont).Width(text)));
}
