// The glyph pictures of the score (note heads, flags, rests, signs, clef, figures, paper), drawn as vectors.
#pragma once

#include "platform/surface.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The picture's own size in twips.
QSizeF GlyphSize(Picture picture);
// Draws the picture into `target` (in the painter's coordinates), stretched to it.
void PaintGlyph(QPainter& painter, Picture picture, const QRectF& target);
// Whether the engraved music font was found; without it the signs, rests, flags and clef are simpler shapes.
bool MusicFontAvailable();
