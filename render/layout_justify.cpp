// Justification of the full lines of the layout.
#include "render/layout_justify.h"

#include "render/layout_slots.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kMaxJustifiedLines = 500;

// Distances are scaled from the surface's left edge, margin and key signature included.
int32_t Stretched(int32_t x, double factor) {
    const double wide = x + x * factor;
    const double limit = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(RoundHalfEven(std::clamp(wide, -limit, limit)));
}

} // namespace

void JustifyLines(LayoutState& layout, int rightLimit, int lastRecord) {
    // NOTE: without room to the right of the margin there is nothing to stretch towards.
    if (rightLimit <= 0) {
        return;
    }
    const int lines = std::min<int>(layout.LineCount - 1, kMaxJustifiedLines);
    // The signature never moves: line 1 starts at record 2.
    int first = 2;
    for (int line = 1; line <= lines; ++line) {
        int last = first - 1;
        while (last < lastRecord && layout.EventPlace[last + 1].Line <= line) {
            ++last;
        }
        BarSlot& closing = layout.BarPlace[last + 1];
        if (closing.X == 0) {
            return;
        }
        const double factor = static_cast<double>(rightLimit - closing.X) / rightLimit;
        for (int record = first; record <= last; ++record) {
            layout.EventPlace[record].X = Stretched(layout.EventPlace[record].X, factor);
        }
        // The bar line before the line's first record closed the previous line and was stretched
        // with it.
        for (int record = first + 1; record <= last; ++record) {
            layout.BarPlace[record].X = Stretched(layout.BarPlace[record].X, factor);
        }
        closing.X = Stretched(closing.X, factor);
        first = last + 1;
    }
}
