// Brisforge's windows are laid out in twips, 15 to a screen pixel at the font they were drawn for, and
// proportionally more pixels for a larger font.
#pragma once

#include "platform/qt/font_scale.h"

namespace brisforge {

inline constexpr int kTwipsPerPixel = 15;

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

using ::FontScale;

} // namespace brisforge
