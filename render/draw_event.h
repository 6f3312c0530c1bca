// The drawing of one record of the score at the place the layout gave it.
#pragma once

struct DrawingScope;
class Surface;

// Draws record `index` (nothing for an empty record): the note or rest, or the time signature for
// record 1, the bar line after it, the tablature, effects, slur and the text above. Eighths,
// sixteenths and triplets join the pending groups of the scope's EventDrawState.
void DrawEvent(DrawingScope& scope, Surface& surface, int index);
