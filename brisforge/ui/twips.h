// Brisforge's windows are laid out in twips, 15 to a screen pixel at the font they were drawn for, and
// proportionally more pixels for a larger font.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

namespace brisforge {

inline constexpr int kTwipsPerPixel = 15;
// The dialog font the windows were drawn for gave 13 pixels a line of text.
inline constexpr double kDesignLineHeight = 13.0;

constexpr int Px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Twips to pixels for a window drawn `scale` times the design's size.
constexpr int Px(int twips, double scale) {
    return static_cast<int>(twips * scale / kTwipsPerPixel + 0.5);
}

// Pixels back to design twips.
constexpr int Twips(int pixels, double scale) {
    return static_cast<int>(pixels * kTwipsPerPixel / scale + 0.5);
}

// How much larger than the design a window showing `font` is drawn, so that its texts keep their room.
inline double FontScale(const QFont& font) {
    return std::max(1.0, QFontMetricsF(font).height() / kDesignLineHeight);
}

} // namespace brisforge
