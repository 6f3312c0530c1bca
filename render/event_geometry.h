// Small geometry helpers of the event drawing: line tops and the rounding of computed coordinates.
#pragma once

#include "render/redraw.h"

#include <cmath>

// A computed coordinate as whole twips, halves to the even neighbour.
inline int Twips(double value) {
    return static_cast<int>(std::nearbyint(value));
}
