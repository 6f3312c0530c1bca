// A drawing surface that records one line of text per call, for golden-text drawing tests.
#pragma once

#include "platform/surface.h"

#include <QString>
#include <QStringList>

class RecordingSurface : public Surface {
public:
    RecordingSurface(int widthTwips, int heightTwips) : width_(widthTwips), height_(heightTwips) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetBackColor(Color color) override;
    void Clear() override;
    void SetForeColor(Color color) override;
    Color ForeColor() const override { return fore_; }
    void SetPenWidth(int pixels) override;
    int PenWidth() const override { return pen_; }
    void Line(int x1, int y1, int x2, int y2, std::optional<Color> color) override;
    void Circle(int x, int y, int radius, std::optional<Color> color, std::optional<double> startAngle,
                std::optional<double> endAngle, std::optional<double> aspect) override;
    void Fill(std::span<const TwipPoint> shape, Color color) override;
    void DrawPicture(Picture picture, int x, int y) override;
    void DrawPictureStretched(Picture picture, int x, int y, int width, int height) override;
    void SetCurrentPosition(int x, int y) override;
    void SetFont(const FontSpec& font) override;
    void Print(const QString& text) override;
    // A fixed 100 twips per character, so that layouts depending on text widths are reproducible.
    int TextWidth(const QString& text, const FontSpec& font) const override;

    // Every call so far, e.g. "line 10 20 30 20 c=000000 w=1", "fill 0,0 10,0 10,5 0,5 c=000000" or "text 100
    // 200 'Titre' Arial 20 b c=FF0000".
    const QStringList& Calls() const { return calls_; }
    // Only the calls that start with `kind` ("line", "circle", "picture", "text", ...).
    QStringList CallsOf(const QString& kind) const;
    void ClearCalls() { calls_.clear(); }

private:
    int width_;
    int height_;
    Color back_ = kWhite;
    Color fore_ = kBlack;
    int pen_ = 1;
    int x_ = 0;
    int y_ = 0;
    FontSpec font_;
    QStringList calls_;
};

// The name of a picture as the recording writes it ("RondPlein", "Signature12").
QString PictureName(Picture picture);
// A colour as six hexadecimal digits BBGGRR.
QString ColorText(Color color);
