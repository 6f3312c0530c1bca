// The heading band of the score: title, harmonica used, author and comments.
#pragma once

struct RedrawScope;
class Surface;

void DrawHeader(RedrawScope& scope, Surface& surface);
