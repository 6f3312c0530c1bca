// The glyph pictures of the score (note heads, flags, rests, signs, clef, figures, paper), drawn as vectors.
#pragma once

#include "platform/surface.h"

#include <QGlyphRun>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <optional>

class QPainter;

// The picture's own size in twips.
QSizeF GlyphSize(Picture picture);
// Draws the picture into `target` (in the painter's coordinates), stretched to it.
void PaintGlyph(QPainter& painter, Picture picture, const QRectF& target);
// Whether the engraved music font was found; without it the signs, rests, flags and clef are simpler shapes.
bool MusicFontAvailable();

// A picture that is one letter of the music font, set for `target` at its own proportions: the glyph and
// where its origin goes. None for the other pictures, a stretched one, or without the font in the font
// database.
struct MusicLetter {
    QGlyphRun run;
    QPointF origin;
};
std::optional<MusicLetter> MusicLetterFor(Picture picture, const QRectF& target);
