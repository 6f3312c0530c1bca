// The drawing of the pending beam group and of the pending triplet group.
#pragma once

struct DrawingScope;
class Surface;

// Draws the pending eighths and sixteenths (heads, stems, beams, second beams), then empties the group.
void DrawBeamGroup(DrawingScope& scope, Surface& surface);
// Draws the "3" (and the bracket over unbeamed notes) of the pending triplets, empties the group,
// then draws the pending beam group.
void DrawTripletMark(DrawingScope& scope, Surface& surface);
