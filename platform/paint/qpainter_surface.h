// The drawing surface on a QPainter: one implementation for the score view, pictures and paper.
#pragma once

#include "platform/paint/paint_cache.h"
#include "platform/paint/pdf_text_batch.h"
#include "platform/surface.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPen>
#include <QSizeF>
#include <memory>

class QPainter;

class QPainterSurface : public Surface {
public:
    // `painter` draws in units of `unitTwips` twips each (a logical pixel on screen and in pictures: 15; a
    // printer dot: 1440 / dpi), with `devicePixelRatio` device pixels per unit; the surface covers
    // `sizeInUnits` from the painter's origin. Pen widths count units ("pixels" of that target).
    // `cache`, when given, keeps fonts, widths and laid-out texts from one redraw to the next.
    // `penUnitTwips`, when given, is what a pen width counts instead of the unit: on paper the pens keep
    // their width whatever the resolution drawn at.
    QPainterSurface(QPainter& painter, QSizeF sizeInUnits, double unitTwips, double devicePixelRatio = 1,
                    PaintCache* cache = nullptr, double penUnitTwips = 0);
    ~QPainterSurface() override;
    QPainterSurface(const QPainterSurface&) = delete;
    QPainterSurface& operator=(const QPainterSurface&) = delete;

    // Twips per logical pixel on screen and in pictures.
    static constexpr double kScreenUnitTwips = 15;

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
    // Prints with the text's top-left corner at `corner` (twips), which becomes the current position.
    void PrintAt(QPointF corner, const QString& text);

private:
    // The pen width in twips.
    double PenTwips() const { return pen_ * penUnitTwips_; }
    // A coordinate moved onto the device pixel grid, so that a straight line of the current width stays
    // sharp.
    double Snapped(double twips) const;
    void StraightLine(int x1, int y1, int x2, int y2, const QColor& ink);
    // The pen of slanted lines in `ink` at the current width, made again only when either changes.
    const QPen& LinePen(const QColor& ink);
    void PaintPicture(Picture picture, const QRectF& target);
    // The painter's pen and brush are set again only when they change: a PDF writes each change out.
    void UseNoPen();
    void UseBrush(const QColor& ink);
    void UseTextPen(const QColor& ink);
    // On a PDF, texts wait in `pdfText_` until something of another colour is drawn over them.
    void BeforeDrawing(const QRectF& area, const QColor& ink);
    // Fills `box` in `ink` without antialiasing.
    void FillBand(const QRectF& box, const QColor& ink);

    QPainter& painter_;
    double unitTwips_;
    double penUnitTwips_;
    double devicePixelsPerTwip_;
    int width_;
    int height_;
    Color back_ = kWhite;
    Color fore_ = kBlack;
    int pen_ = 1;
    double x_ = 0;
    double y_ = 0;
    std::unique_ptr<PaintCache> ownCache_;
    PaintCache& cache_;
    MeasuredFont* font_ = nullptr;
    QPen linePen_;
    QColor linePenInk_;
    int linePenWidth_ = -1;
    // A PDF is given shaped glyphs instead of static texts, held back in runs.
    bool onPdf_ = false;
    PdfTextBatch pdfText_;
    QPen noPen_{Qt::NoPen};
    QBrush brush_;
    QPen textPen_;
    // Whether anything was drawn since the last clear, and that clear's colour.
    bool painted_ = true;
    bool cleared_ = false;
    Color clearedWith_ = kWhite;
};

// The box (twips) that holds the corners of a filled shape.
QRectF BoundsOf(std::span<const TwipPoint> shape);
// The tint of a box laid over the score that lets the score show through.
QColor SeeThroughColor(Color color);
// 0x00BBGGRR as a QColor.
QColor ToQColor(Color color);
// The font a FontSpec names, sized in twips (10 points = 200 twips).
QFont TwipsFont(const FontSpec& request);
// The radii (twips) of a circle as the surface draws it: the ellipse's, and those of the dot a closed
// circle smaller than its pen of `penTwips` becomes.
struct CircleRadii {
    double x = 0;
    double y = 0;
    double dotX = 0;
    double dotY = 0;
};
CircleRadii RadiiOfCircle(int radius, std::optional<double> aspect, double penTwips);
// The width of `text` in `font` (twips), as every QPainter surface measures it.
int MeasuredTextWidth(PaintCache& cache, const QString& text, const FontSpec& font);
// Lets the fonts the program names ("Arial", "MS Sans Serif") resolve to metric-compatible free fonts.
void InstallFontSubstitutions();
