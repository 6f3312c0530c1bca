// The recording surface: each operation becomes a command with its state and the bounds of its ink.
#include "platform/paint/display_list_surface.h"

#include "platform/paint/glyph_art.h"
#include "platform/paint/qpainter_surface.h"

#include <algorithm>
#include <cmath>

namespace {

// The bounds reach this many pixels past the ink: antialiasing and the snapping of straight lines spill
// over by less than one.
constexpr double kSpillPixels = 2;

QRectF Grown(const QRectF& rect, double dx, double dy) {
    return rect.adjusted(-dx, -dy, dx, dy);
}

} // namespace

QRectF BoundsOf(std::span<const TwipPoint> shape) {
    if (shape.empty()) {
        return QRectF();
    }
    int left = shape[0].x;
    int right = left;
    int top = shape[0].y;
    int bottom = top;
    for (const TwipPoint& point : shape) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

DisplayListSurface::DisplayListSurface(DisplayList& list, QSizeF sizeInUnits, double unitTwips,
                                       PaintCache& cache)
    : list_(list), cache_(cache), unitTwips_(unitTwips),
      width_(int(std::lround(sizeInUnits.width() * unitTwips))),
      height_(int(std::lround(sizeInUnits.height() * unitTwips))) {
    InstallFontSubstitutions();
    SetFont(FontSpec{QStringLiteral("Arial"), 10, false, false});
}

DrawCommand& DisplayListSurface::Add(DrawCommand::Kind kind, std::optional<Color> color) {
    DrawCommand& command = list_.emplace_back();
    command.kind = kind;
    command.back = back_;
    command.ink = color.value_or(fore_);
    command.pen = pen_;
    return command;
}

void DisplayListSurface::Clear() {
    Add(DrawCommand::Kind::Clear).bounds = QRectF(0, 0, width_, height_);
}

void DisplayListSurface::Line(int x1, int y1, int x2, int y2, std::optional<Color> color) {
    DrawCommand& line = Add(DrawCommand::Kind::Line, color);
    line.a = x1;
    line.b = y1;
    line.c = x2;
    line.d = y2;
    const double reach = (pen_ + kSpillPixels) * unitTwips_;
    line.bounds = Grown(
        QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))),
        reach, reach);
}

void DisplayListSurface::Circle(int x, int y, int radius, std::optional<Color> color,
                                std::optional<double> startAngle, std::optional<double> endAngle,
                                std::optional<double> aspect) {
    DrawCommand& circle = Add(DrawCommand::Kind::Circle, color);
    circle.a = x;
    circle.b = y;
    circle.c = radius;
    circle.startAngle = startAngle;
    circle.endAngle = endAngle;
    circle.aspect = aspect;
    const double pen = pen_ * unitTwips_;
    const CircleRadii radii = RadiiOfCircle(radius, aspect, pen);
    const double spill = pen + kSpillPixels * unitTwips_;
    const double across = std::max(radii.x, radii.dotX) + spill;
    const double down = std::max(radii.y, radii.dotY) + spill;
    if (std::isfinite(across) && std::isfinite(down)) {
        circle.bounds = QRectF(x - across, y - down, 2 * across, 2 * down);
    } else {
        circle.bounds = QRectF(0, 0, width_, height_);
    }
}

void DisplayListSurface::Fill(std::span<const TwipPoint> shape, Color color) {
    DrawCommand& filled = Add(DrawCommand::Kind::Fill, color);
    filled.shape.assign(shape.begin(), shape.end());
    const double spill = kSpillPixels * unitTwips_;
    filled.bounds = Grown(BoundsOf(shape), spill, spill);
}

void DisplayListSurface::DrawPicture(Picture picture, int x, int y) {
    const QSizeF size = GlyphSize(picture);
    AddPicture(picture, x, y, int(std::ceil(size.width())), int(std::ceil(size.height())), false);
}

void DisplayListSurface::DrawPictureStretched(Picture picture, int x, int y, int width, int height) {
    AddPicture(picture, x, y, width, height, true);
}

// A glyph's outline may pass its box a little (the tails of the music font's shapes): half its size more
// covers it.
void DisplayListSurface::AddPicture(Picture picture, int x, int y, int width, int height, bool stretched) {
    DrawCommand& drawn = Add(DrawCommand::Kind::Picture);
    drawn.picture = picture;
    drawn.stretched = stretched;
    drawn.a = x;
    drawn.b = y;
    drawn.c = width;
    drawn.d = height;
    const double reach = std::max(std::abs(width), std::abs(height)) / 2.0 + kSpillPixels * unitTwips_;
    drawn.bounds = Grown(QRectF(x, y, width, height).normalized(), reach, reach);
}

void DisplayListSurface::SetCurrentPosition(int x, int y) {
    x_ = x;
    y_ = y;
}

void DisplayListSurface::SetFont(const FontSpec& font) {
    font_ = &cache_.Font(font, TwipsFont);
}

// Italic overhangs, accents over the capitals and descenders stay within half a line of the text's box.
void DisplayListSurface::Print(const QString& text) {
    DrawCommand& printed = Add(DrawCommand::Kind::Text);
    printed.text = text;
    printed.font = font_;
    printed.corner = QPointF(x_, y_);
    const double height = font_->metrics.height();
    const double spill = kSpillPixels * unitTwips_;
    printed.bounds =
        Grown(QRectF(x_, y_, font_->Width(text), height), height / 2 + spill, height / 2 + spill);
    y_ += height;
}

int DisplayListSurface::TextWidth(const QString& text, const FontSpec& font) const {
    return MeasuredTextWidth(cache_, text, font);
}
