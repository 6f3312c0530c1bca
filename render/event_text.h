// The texts of the event drawing (hole numbers, texts above notes, bar numbers, repeat counts, "3"):
// all in Arial, printed through the redraw's text primitive.
#pragma once

#include "platform/surface.h"

#include <QString>

struct DrawingScope;

void DrawArialText(DrawingScope& scope, Surface& surface, const QString& text, int x, int y, int size,
                   bool bold, Color color, bool italic);
