// The Arial texts of the event drawing.
#include "render/event_text.h"

#include "render/draw_text.h"
#include "render/drawing_scope.h"

void DrawArialText(DrawingScope& scope, Surface& surface, const QString& text, int x, int y, int size,
                   bool bold, Color color, bool italic) {
    DrawText(scope.display, surface, text, x, y, QStringLiteral("Arial"), size, bold, color, italic);
}
