// A drawing kept as the list of what it drew, so that the next drawing of the same picture repaints only
// where the two differ. Most redraws of the score view follow one key and change a few notes.
#pragma once

#include "platform/paint/paint_cache.h"
#include "render/surface.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainterSurface;

// One drawing operation with the surface state it was drawn in; `bounds` (twips) holds all its ink.
struct DrawCommand {
    enum class Kind : uint8_t { Clear, Line, Circle, Picture, Text };

    Kind kind = Kind::Clear;
    Color back = kWhite;
    Color ink = kBlack;
    int pen = 1;
    // Line: the two ends; circle: centre and radius; picture: corner and size.
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    std::optional<double> startAngle;
    std::optional<double> endAngle;
    std::optional<double> aspect;
    Picture picture = Picture::Fond;
    bool stretched = false;
    QString text;
    const MeasuredFont* font = nullptr;
    // A text's corner: a print starts where the previous one's line ended, between whole twips.
    QPointF corner;
    QRectF bounds;

    bool operator==(const DrawCommand&) const = default;
};

using DisplayList = std::vector<DrawCommand>;

// Whether the list paints its whole picture afresh, so that replaying it over any old picture gives the
// same pixels as drawing it on a blank one.
bool StartsWithClear(const DisplayList& list, const QRectF& whole);

// Where `now` paints differently from `before` (twips): the commands between their common beginning and
// their common end. Empty when the lists are equal.
QRectF ChangedArea(const DisplayList& before, const DisplayList& now);

// Draws the commands whose ink may reach `area` (twips), in their order; the caller clips to `area`.
void Replay(const DisplayList& list, QPainterSurface& surface, const QRectF& area);

// The surface that records: it measures like a QPainterSurface of the same size and cache, and draws
// nothing.
class DisplayListSurface : public Surface {
public:
    DisplayListSurface(DisplayList& list, QSizeF sizeInUnits, double unitTwips, PaintCache& cache);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetBackColor(Color color) override { back_ = color; }
    void Clear() override;
    void SetForeColor(Color color) override { fore_ = color; }
    Color ForeColor() const override { return fore_; }
    void SetPenWidth(int pixels) override { pen_ = pixels < 1 ? 1 : pixels; }
    int PenWidth() const override { return pen_; }
    void Line(int x1, int y1, int x2, int y2, std::optional<Color> color = std::nullopt) override;
    void Circle(int x, int y, int radius, std::optional<Color> color = std::nullopt,
                std::optional<double> startAngle = std::nullopt,
                std::optional<double> endAngle = std::nullopt,
                std::optional<double> aspect = std::nullopt) override;
    void DrawPicture(Picture picture, int x, int y) override;
    void DrawPictureStretched(Picture picture, int x, int y, int width, int height) override;
    void SetCurrentPosition(int x, int y) override;
    void SetFont(const FontSpec& font) override;
    void Print(const QString& text) override;
    int TextWidth(const QString& text, const FontSpec& font) const override;

private:
    DrawCommand& Add(DrawCommand::Kind kind, std::optional<Color> color = std::nullopt);
    void AddPicture(Picture picture, int x, int y, int width, int height, bool stretched);

    DisplayList& list_;
    PaintCache& cache_;
    double unitTwips_;
    int width_;
    int height_;
    Color back_ = kWhite;
    Color fore_ = kBlack;
    int pen_ = 1;
    double x_ = 0;
    double y_ = 0;
    MeasuredFont* font_ = nullptr;
};
