// The background tiling: enough copies of imgFond, row by row, to cover the form.
#include "render/tile_background.h"

#include <cmath>

void TileBackground(Surface& form) {
    const int rows = static_cast<int>(std::nearbyint(double(form.Height()) / kBackgroundHeight));
    const int columns = static_cast<int>(std::nearbyint(double(form.Width()) / kBackgroundWidth));
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            form.DrawPicture(Picture::Fond, c * kBackgroundWidth, r * kBackgroundHeight);
        }
    }
}
