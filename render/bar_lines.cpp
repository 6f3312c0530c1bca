// The bar lines with their thick strokes, repeat dots, repeat counts and bar numbers.
#include "render/drawing_scope.h"
#include "render/event_text.h"
#include "render/glyphs.h"

#include <vector>

namespace {

std::vector<int> StrokeOffsets(int code) {
    switch (code) {
    case 1:
        return {0};
    case 2:
    case 4:
        return {-27, -20, -13, -7, 0, 7, 50};
    case 3:
        return {27, 20, 13, 7, 0, -50};
    case 5:
        return {-27, -20, -13, -7, 0, 7, -50, 50};
    default:
        return {};
    }
}

// Two dots in the second and third staff spaces, centred 130 twips left (side -1) or right (+1) of x.
void DrawRepeatDots(Surface& surface, int x, int lineTop, int side) {
    const int anchor = side < 0 ? x - 280 : x - 20;
    DrawDot(surface, anchor, lineTop + 540, 1);
    DrawDot(surface, anchor, lineTop + 660, 1);
}

} // namespace

void DrawBarLine(const DrawingScope& scope, Surface& surface, int x, int lineTop, int code, int number) {
    // NOTE: the repeat count is the tens of the code, so that ten repeats (codes 103, 105) keep their type.
    int repeats = 0;
    if (code > 9) {
        repeats = code / 10;
        code -= 10 * repeats;
    }
    if (code == 0) {
        code = 1;
    }
    for (int offset : StrokeOffsets(code)) {
        surface.Line(x + offset, lineTop + 840, x + offset, lineTop + 360, kBlack);
    }
    if (code == 4 || code == 5) {
        DrawRepeatDots(surface, x, lineTop, +1);
    }
    if (code == 5) {
        DrawRepeatDots(surface, x, lineTop, -1);
    }
    if (number != 0 && scope.display.ShowBarNumbers && repeats == 0) {
        DrawArialText(scope, surface, QString::number(number), x - 100, lineTop + 150, 7, false,
                      scope.display.BarNumberColor, false);
    }
    if (repeats > 0) {
        if (repeats > 1) {
            DrawArialText(scope, surface, QString::number(repeats) + QLatin1Char('x'), x - 100, lineTop + 50,
                          10, false, kWindowTextColor, false);
        }
        DrawRepeatDots(surface, x, lineTop, -1);
    }
}
