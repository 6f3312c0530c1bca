// Stretching every full line of the layout so that it reaches the right limit.
#pragma once

#include "render/layout_state.h"

// Stretches lines 1 .. LineCount - 1 (at most 500) of records 2..lastRecord; the last line keeps its
// natural widths, and a line without a closing bar line ends the stretching.
void JustifyLines(LayoutState& layout, int rightLimit, int lastRecord);
