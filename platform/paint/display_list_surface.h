// The surface that records a drawing into a display list instead of painting it.
#pragma once

#include "platform/paint/display_list.h"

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
    void Fill(std::span<const TwipPoint> shape, Color color) override;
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
