// The pictures of the harmonica drawing: its two ends and one hole, painted in twips.
#pragma once

class QPainter;

namespace brisforge {

// Height of every picture, from the top the pictures are painted at.
inline constexpr int kPictureHeight = 500;

void PaintLeftEnd(QPainter& painter, int x, int y);
void PaintHole(QPainter& painter, int x, int y, int number);
void PaintRightEnd(QPainter& painter, int x, int y);

} // namespace brisforge
