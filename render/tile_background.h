// The background picture tiled over a dialog.
#pragma once

#include "platform/surface.h"

// The size of the background picture imgFond, in twips.
constexpr int kBackgroundWidth = 9600;
constexpr int kBackgroundHeight = 1875;

// Paints imgFond over the whole of `form`, row by row.
void TileBackground(Surface& form);
