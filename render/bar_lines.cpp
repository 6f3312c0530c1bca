// The bar lines with their thick strokes, repeat dots, repeat counts and bar numbers.
#include "platform/engraving.h"
#include "render/drawing_scope.h"
#include "render/event_text.h"
#include "render/glyphs.h"

#include <vector>

namespace {

using namespace engraving;

// One stroke of a bar line: its centre's offset from the bar's x and its width.
struct Stroke {
    int offset;
    int width;
};

// The thin stroke stands a gap away from the thick one.
constexpr int kThinFromThick = kThickBar / 2 + kBarGap + kThinBar / 2;

std::vector<Stroke> Strokes(int code) {
    switch (code) {
    case 1:
        return {{0, kThinBar}};
    case 2:
    case 4:
        return {{-10, kThickBar}, {-10 + kThinFromThick, kThinBar}};
    case 3:
        return {{10, kThickBar}, {10 - kThinFromThick, kThinBar}};
    case 5:
        return {{0, kThickBar}, {-kThinFromThick, kThinBar}, {kThinFromThick, kThinBar}};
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

void DrawBarLine(DrawingScope& scope, Surface& surface, int x, int lineTop, int code) {
    // NOTE: the repeat count is the tens of the code, so that ten repeats (codes 103, 105) keep their type.
    int repeats = 0;
    if (code > 9) {
        repeats = code / 10;
        code -= 10 * repeats;
    }
    if (code == 0) {
        code = 1;
    }
    // Each stroke is one band from the top to the bottom staff line.
    for (const Stroke& stroke : Strokes(code)) {
        const int left = x + stroke.offset - stroke.width / 2;
        surface.FillRect(left, lineTop + 360 - kStaffLine / 2, left + stroke.width,
                         lineTop + 840 + kStaffLine / 2, kBlack);
    }
    if (code == 4 || code == 5) {
        DrawRepeatDots(surface, x, lineTop, +1);
    }
    if (code == 5) {
        DrawRepeatDots(surface, x, lineTop, -1);
    }
    if (repeats > 0) {
        if (repeats > 1) {
            DrawArialText(scope, surface, QString::number(repeats) + QLatin1Char('x'), x - 100, lineTop + 50,
                          10, false, kWindowTextColor, false);
        }
        DrawRepeatDots(surface, x, lineTop, -1);
    }
}

void DrawBarNumber(DrawingScope& scope, Surface& surface, int lineTop, int number) {
    if (number <= 0 || !scope.display.ShowBarNumbers) {
        return;
    }
    // Over the clef, left of every note of the line and under the texts above the staff.
    DrawArialText(scope, surface, QString::number(number), scope.display.LeftMargin + 100, lineTop + 20, 7,
                  false, scope.display.BarNumberColor, false);
}
