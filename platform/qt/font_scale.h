// How much larger than its design a window is drawn for the font it shows.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>

// The dialog font the windows were designed for gave 13 pixels a line of text.
inline constexpr double kDesignLineHeight = 13.0;

// The factor by which a window laid out in twips grows for `font`, so that its texts keep their room;
// never below 1.
inline double FontScale(const QFont& font) {
    return std::max(1.0, QFontMetricsF(font).height() / kDesignLineHeight);
}
