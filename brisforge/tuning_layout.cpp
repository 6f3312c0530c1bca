// Geometry of the harmonica drawing.
#include "brisforge/tuning_layout.h"

#include "brisforge/tuning_table.h"

#include <algorithm>

namespace brisforge {

int LabelY(int note) {
    static constexpr int kRows[] = {0, 240, 480, 1320, 1560, 1800};
    return kRows[std::clamp(note, 1, kNotesPerHole) - 1];
}

int WindowWidthAround(int windowWidth, int drawingWidth) {
    if (drawingWidth > windowWidth) {
        windowWidth = drawingWidth + 600;
    }
    if (drawingWidth + 600 < kMinimumWindowWidth) {
        windowWidth = kMinimumWindowWidth;
    }
    return windowWidth;
}

int HoleCountFromText(const QString& text) {
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    if (!ok) {
        return 0;
    }
    return std::clamp(count, 0, kTuningHoles);
}

} // namespace brisforge
