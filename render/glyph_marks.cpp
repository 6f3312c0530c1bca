// The marks around the notes: slurs, breath arrows, bend circles, wah-wah and slide effects.
#include "platform/engraving.h"
#include "render/drawing_scope.h"
#include "render/event_geometry.h"
#include "render/glyphs.h"

#include <algorithm>
#include <array>

namespace {

bool IsRecord(const ScoreState& score, int index) {
    return index >= 0 && index <= kLastRecord && !score.Partition[index].isEmpty();
}

// The staff position of record `index` without touching the split buffer the caller may still read.
int PositionOf(DrawingScope& scope, int index) {
    if (!IsRecord(scope.score, index)) {
        return 0;
    }
    return ExtractNote(scope.score, index, EventField::Position, scope.errors).ToInt().value_or(0);
}

int PlaceX(DrawingScope& scope, int index) {
    return scope.layout.EventPlace[index].X;
}

int PlaceLineTop(DrawingScope& scope, int index) {
    return LineTop(scope.display, scope.layout.EventPlace[index].Line);
}

} // namespace

namespace {

constexpr int kTieSteps = 12;

// A tie as one filled crescent from (x1, y) to (x2, y), bowing `height` away from the heads (negative: up),
// thickest in its middle.
void FillTie(Surface& surface, int x1, int x2, int y, int height) {
    std::array<TwipPoint, 2 * (kTieSteps + 1)> shape;
    const int thickness = height < 0 ? -engraving::kTieMiddle : engraving::kTieMiddle;
    for (int k = 0; k <= kTieSteps; ++k) {
        const double t = double(k) / kTieSteps;
        const double bow = 4 * t * (1 - t);
        const int x = Twips(x1 + (x2 - x1) * t);
        shape[size_t(k)] = TwipPoint{x, Twips(y + height * bow)};
        shape[shape.size() - 1 - size_t(k)] = TwipPoint{x, Twips(y + (height - thickness) * bow)};
    }
    surface.Fill(shape, kWindowTextColor);
}

} // namespace

void DrawSlur(DrawingScope& scope, Surface& surface, int from, int to, int offset) {
    if (from < 0 || to < 0 || from > kLastRecord || to > kLastRecord) {
        return;
    }
    using namespace engraving;
    // On the side away from the stems: above the heads that have their stems down.
    const bool above = offset < kMiddleLine;
    const int side = above ? -1 : 1;
    const int gap = kBlackHead.height / 2 + 20;
    const int height = side * std::max(50, std::min(110, (PlaceX(scope, to) - PlaceX(scope, from)) / 8));
    const int start = PlaceX(scope, from) + 100 + kBlackHead.width / 2 - 20;
    const int end = PlaceX(scope, to) + 100 - kBlackHead.width / 2 + 20;
    const auto& places = scope.layout.EventPlace;
    if (places[from].Line == places[to].Line) {
        FillTie(surface, start, end, PlaceLineTop(scope, from) + offset + side * gap, height);
        return;
    }
    // Across a line break: a half tie leaves the first head and another reaches the second.
    const int reach = 3 * kSpace;
    FillTie(surface, start, start + reach, PlaceLineTop(scope, from) + offset + side * gap, height / 2);
    FillTie(surface, end - reach, end, PlaceLineTop(scope, to) + offset + side * gap, height / 2);
}

void DrawArrow(DrawingScope& scope, Surface& surface, int breath, int x, int y, int shaftOffset) {
    if (breath != 1 && breath != 2) {
        return;
    }
    const Color color = scope.display.TabArrowColor;
    const int a = x - 50;
    surface.Line(a + 80, y + shaftOffset, a + 80, y + 200, color);
    if (breath == 1) {
        surface.Line(a + 80, y, a, y + 80, color);
        surface.Line(a + 80, y, a + 160, y + 80, color);
    } else {
        surface.Line(a + 80, y + 200, a, y + 120, color);
        surface.Line(a + 80, y + 200, a + 160, y + 120, color);
    }
}

void DrawEffect(DrawingScope& scope, Surface& surface, int code, int x, int lineTop, int record,
                bool InEditBox, int editPosition) {
    switch (code) {
    case 1:
        if (scope.display.NotationType == 2) {
            DrawArrow(scope, surface, 2, x + 80, lineTop + 1380, 80);
        } else {
            DrawBendCircle(scope, surface, x, lineTop);
        }
        break;
    case 2:
        DrawWahWah(scope, surface, record, InEditBox);
        break;
    case 3:
        DrawSlide(scope, surface, record, InEditBox, editPosition);
        break;
    default:
        break;
    }
}

void DrawBendCircle(DrawingScope& scope, Surface& surface, int x, int lineTop) {
    surface.SetForeColor(scope.display.EffectColor);
    surface.Circle(x + 100, lineTop + 1310, 112, scope.display.EffectColor);
}

void DrawWahWah(DrawingScope& scope, Surface& surface, int record, bool InEditBox) {
    // The edit box is one line band of its own, with its top at 0.
    if (InEditBox) {
        surface.DrawPicture(Picture::Wah, 40, 1800);
        return;
    }
    if (record < 0 || record > kLastRecord) {
        return;
    }
    surface.DrawPicture(Picture::Wah, PlaceX(scope, record) + 40, PlaceLineTop(scope, record) + 1800);
}

void DrawSlide(DrawingScope& scope, Surface& surface, int record, bool InEditBox, int editPosition) {
    int x1 = 200;
    int y1 = 60 * editPosition;
    int x2 = 500;
    int y2 = y1 + 100;
    if (!InEditBox) {
        if (record < 0 || record > kLastRecord) {
            return;
        }
        const int lineTop = PlaceLineTop(scope, record);
        x1 = PlaceX(scope, record) + 200;
        y1 = lineTop + 60 * PositionOf(scope, record);
        const int next = record + 1;
        if (!IsRecord(scope.score, next)) {
            x2 = x1 + 500;
            y2 = y1 - 100;
        } else if (scope.layout.EventPlace[next].Line == scope.layout.EventPlace[record].Line) {
            x2 = PlaceX(scope, next) - 50;
            y2 = lineTop + 60 * PositionOf(scope, next);
        } else {
            x2 = x1 + 300;
            y2 = lineTop + 60 * PositionOf(scope, next);
        }
    }
    if (y1 == y2) {
        y2 += 40;
    }
    surface.SetPenWidth(scope.draw.StemPenWidth);
    surface.Line(x1, y1, x2, y2, kWindowTextColor);
    surface.SetPenWidth(scope.draw.PenWidth);
}
