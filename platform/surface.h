// The drawing surface: every place a score is drawn (score view, full-screen window, printer page,
// preview and export pictures) offers these operations. Coordinates are twips, x right, y down.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

// A colour as the settings store it: 0x00BBGGRR.
using Color = int32_t;
constexpr Color kBlack = 0x000000;
constexpr Color kWhite = 0xFFFFFF;

// The fixed glyph pictures of the drawing; the signature figures 1..16 follow each other.
enum class Picture {
    RondVide,
    RondPlein,
    RondVideNorm,
    RondVideInv,
    RondPleinNorm,
    RondPleinInv,
    CrNorm,
    CrInv,
    DblCrNorm,
    DblCrInv,
    Appogiature,
    Dièse,
    Bémol,
    Bécar,
    Soupir,
    DmSoupir,
    QuartSoupir,
    Wah,
    ClefSol,
    Fond,
    Signature1, // Signature1 + (n - 1) shows the number n, n = 1..16
    Signature16 = Signature1 + 15,
};
inline Picture SignaturePicture(int n) {
    return static_cast<Picture>(static_cast<int>(Picture::Signature1) + n - 1);
}

struct TwipPoint {
    int x = 0;
    int y = 0;
    bool operator==(const TwipPoint&) const = default;
};

struct FontSpec {
    QString name;
    double size = 10; // points
    bool bold = false;
    bool italic = false;
};

class Surface {
public:
    virtual ~Surface() = default;

    virtual int Width() const = 0;  // twips
    virtual int Height() const = 0; // twips

    virtual void SetBackColor(Color color) = 0;
    // Fills the whole surface with the background colour.
    virtual void Clear() = 0;

    virtual void SetForeColor(Color color) = 0;
    virtual Color ForeColor() const = 0;
    // In device pixels: 1 on screen, more on paper.
    virtual void SetPenWidth(int pixels) = 0;
    virtual int PenWidth() const = 0;

    // In `color`, or in the current fore colour when none is given.
    virtual void Line(int x1, int y1, int x2, int y2, std::optional<Color> color = std::nullopt) = 0;
    // Circle, arc or ellipse around (x, y). Angles in radians, anticlockwise from 3 o'clock; aspect is
    // height / width, and below 1 the radius is the horizontal one.
    virtual void Circle(int x, int y, int radius, std::optional<Color> color = std::nullopt,
                        std::optional<double> startAngle = std::nullopt,
                        std::optional<double> endAngle = std::nullopt,
                        std::optional<double> aspect = std::nullopt) = 0;

    // Fills the polygon of twip points in `color`: beams, stems, bar and staff lines are each one shape, so
    // their thickness is the engraver's on every device.
    virtual void Fill(std::span<const TwipPoint> shape, Color color) = 0;
    // An axis-aligned band from (x1, y1) to (x2, y2).
    void FillRect(int x1, int y1, int x2, int y2, Color color) {
        const std::array<TwipPoint, 4> corners{{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}};
        Fill(corners, color);
    }

    // Top-left corner at (x, y), at the picture's own size or stretched to width x height.
    virtual void DrawPicture(Picture picture, int x, int y) = 0;
    virtual void DrawPictureStretched(Picture picture, int x, int y, int width, int height) = 0;

    // Text: the current position is the text's top-left corner.
    virtual void SetCurrentPosition(int x, int y) = 0;
    virtual void SetFont(const FontSpec& font) = 0;
    virtual void Print(const QString& text) = 0;
    virtual int TextWidth(const QString& text, const FontSpec& font) const = 0;
};
