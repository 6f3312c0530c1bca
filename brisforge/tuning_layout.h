// Where the drawing of a harmonica puts its pictures and note labels, in twips inside the drawing box,
// and how wide the window becomes around it.
#pragma once

#include <QString>

namespace brisforge {

inline constexpr int kLeftEndX = 120;
inline constexpr int kHoleTop = 770;
inline constexpr int kHoleWidth = 375;
// Wide enough for a sharp or flat name at the window's font, leaving a gap to the next hole's cell.
inline constexpr int kLabelWidth = 340;
inline constexpr int kLabelHeight = 240;
// The narrowest the main window gets.
inline constexpr int kMinimumWindowWidth = 5430;

// Left edge of hole 1..25's picture.
constexpr int HoleX(int hole) {
    return 440 + kHoleWidth * (hole - 1);
}
// Left edge of the right end after `holes` holes.
constexpr int RightEndX(int holes) {
    return 440 + kHoleWidth * holes;
}
constexpr int DrawingWidth(int holes) {
    return RightEndX(holes) + 500;
}
constexpr int LabelX(int hole) {
    return HoleX(hole) + 100;
}
// Top of note 1..6's label: three rows above the holes, three below.
int LabelY(int note);

// The window's width once the drawing is `drawingWidth` wide: widened when the drawing does not fit,
// back to the narrowest when a small drawing leaves room.
int WindowWidthAround(int windowWidth, int drawingWidth);
// The number of holes to draw from the text of the hole-count box: 0 for a text that is no number,
// at most the 25 holes a tuning holds.
int HoleCountFromText(const QString& text);

} // namespace brisforge
