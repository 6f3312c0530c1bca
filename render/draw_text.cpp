// The text primitive: measure, align between the margins, set the surface's font and colour, print.
#include "render/draw_text.h"

#include <cmath>

namespace {

// Twips from a computed value, halves to the even neighbour.
int Rounded(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

int TextStartX(const DisplayState& display, int surfaceWidth, int x, int textWidth) {
    const int between = surfaceWidth - (display.RightMargin + display.LeftMargin);
    switch (x) {
    case kCentreBetweenMargins:
        return Rounded(between / 2.0 - textWidth / 2.0 + display.LeftMargin);
    case kEndAtRightMargin:
        return between - textWidth + display.LeftMargin;
    case kStartAtLeftMargin:
        return display.LeftMargin;
    default:
        return x;
    }
}

void DrawText(const DisplayState& display, Surface& surface, const QString& text, int x, int y,
              const QString& fontName, double size, bool bold, Color color, bool italic) {
    const FontSpec font{fontName, size, bold, italic};
    const int width = surface.TextWidth(text, font);
    surface.SetCurrentPosition(TextStartX(display, surface.Width(), x, width), y);
    surface.SetFont(font);
    surface.SetForeColor(color);
    surface.Print(text);
}
