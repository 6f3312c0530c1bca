// The text primitive of the drawing: one text at a place or aligned between the margins.
#pragma once

#include "platform/surface.h"
#include "render/display_state.h"

#include <QString>

// Alignment codes that DrawText accepts instead of an x.
constexpr int kCentreBetweenMargins = -15000;
constexpr int kEndAtRightMargin = -15001;
constexpr int kStartAtLeftMargin = -15002;

// The x where a text `textWidth` wide starts for `x`, a coordinate or an alignment code.
int TextStartX(const DisplayState& display, int surfaceWidth, int x, int textWidth);

// Prints `text` with its top-left corner at (x, y); x may be an alignment code. The font, size, bold,
// italic and fore colour stay set on the surface afterwards.
void DrawText(const DisplayState& display, Surface& surface, const QString& text, int x, int y,
              const QString& fontName, double size, bool bold, Color color, bool italic);
