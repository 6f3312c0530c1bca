// Brisforge's windows are laid out in twips, 15 to a screen pixel.
#pragma once

namespace brisforge {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

} // namespace brisforge
