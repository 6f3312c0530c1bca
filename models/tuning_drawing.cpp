// The wizard's drawing of a tuning as positions.
#include "models/tuning_drawing.h"

#include <algorithm>

namespace {

constexpr int kLeftEndX = 120;
constexpr int kFirstHoleX = 440;
constexpr int kHoleStep = 375;
constexpr int kLabelIndent = 150;
constexpr int kRightEndWidth = 500;
constexpr int kWindowMargin = 600;
// Three rows above the hole picture (Sbb, Sb, S), three below (A, Ab, Abb).
constexpr std::array<int, 6> kLabelTops = {0, 240, 480, 1320, 1560, 1800};

} // namespace

QString NoteValueName(int value) {
    static const std::array<const char*, 13> names = {".",  "C", "C#", "D", "Eb", "E", "F",
                                                      "F#", "G", "G#", "A", "Bb", "B"};
    if (value < 0 || value > 12)
        return QStringLiteral("/");
    return QString::fromLatin1(names[value]);
}

TuningDrawing DrawTuning(const TuningNotes& table, int N, int windowWidth) {
    const int holes = std::clamp(N, 0, kTuningHoleCount);
    TuningDrawing drawing;
    drawing.leftEndX = kLeftEndX;
    for (int hole = 1; hole <= holes; ++hole) {
        TuningHoleDrawing place;
        place.x = kFirstHoleX + kHoleStep * (hole - 1);
        for (int note = 1; note <= kTuningNotesPerHole; ++note)
            place.labels[note - 1] = {NoteValueName(table.At(hole, note)), place.x + kLabelIndent,
                                      kLabelTops[note - 1]};
        drawing.holes.push_back(place);
    }
    drawing.rightEndX = kFirstHoleX + kHoleStep * holes;
    drawing.boxWidth = drawing.rightEndX + kRightEndWidth;
    // The window grows to hold a box wider than itself; it never shrinks below its least width.
    drawing.windowWidth = drawing.boxWidth > windowWidth ? drawing.boxWidth + kWindowMargin : windowWidth;
    if (drawing.boxWidth + kWindowMargin < kWizardMinWidth)
        drawing.windowWidth = kWizardMinWidth;
    return drawing;
}
