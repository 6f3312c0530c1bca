// The glyph procedures: note heads, stems and flags, signs, rests, bar lines, slurs, arrows and effects.
#pragma once

#include "platform/surface.h"

struct DrawingScope;

// The system's window-text colour, used for rests, flags, beams, stems of eighths, slurs and slides.
constexpr Color kWindowTextColor = kBlack;

// Note heads and notes; (x, y) is the head centre.
// Variant 0 plain, 1 stem up (stub upper right), 2 stem down (stub lower left).
void DrawNoteHead(Surface& surface, int x, int y, bool Filled, int Variant);
// The left edge of the stem of a head `headWidth` wide centred on x: at the head's right edge going up, at
// its left edge going down.
int StemLeft(int x, bool stemDown, int headWidth);
// Where the stem of the head at height y ends: three and a half spaces away, at least to the middle line.
int StemTip(DrawingScope& scope, int y, bool stemDown);
void DrawWhole(Surface& surface, int x, int y);
void DrawHalf(DrawingScope& scope, Surface& surface, int x, int y, bool StemDown);
void DrawQuarter(DrawingScope& scope, Surface& surface, int x, int y, bool StemDown);
// Nothing when Beamed: the beam group draws the note.
void DrawEighth(DrawingScope& scope, Surface& surface, int x, int y, bool StemDown, bool Beamed);
void DrawSixteenth(DrawingScope& scope, Surface& surface, int x, int y, bool StemDown, bool Beamed);
void DrawGraceNote(Surface& surface, int x, int y);

// Signs before a note; (x, y) is the anchor left of the head.
void DrawSharp(Surface& surface, int x, int y);
void DrawFlat(Surface& surface, int x, int y);
void DrawNatural(Surface& surface, int x, int y);
// The dot right of the head at (x, y); lowered when position p is on a line (even).
void DrawDot(Surface& surface, int x, int y, int p);

// A rest of `kind` centred on x; in the score the whole and half rests move to the middle of their space.
void DrawRest(DrawingScope& scope, Surface& surface, int x, int lineTop, int kind, bool InEditBox = false);
void DrawTimeSignature(Surface& surface, int x, int lineTop, int beats, int unit);
// `code` is the bar-line field of the record before the bar: type + 10 x repeats. Bar numbers stand at
// the start of the lines instead (DrawBarNumber), clear of the notes.
void DrawBarLine(DrawingScope& scope, Surface& surface, int x, int lineTop, int code);
// The number of the bar that begins line of top `lineTop`, at the line's start; nothing for 0.
void DrawBarNumber(DrawingScope& scope, Surface& surface, int lineTop, int number);
// The arc under the heads of records `from` and `to`, on the line of `from`.
void DrawSlur(DrawingScope& scope, Surface& surface, int from, int to, int offset);

// Breath 1 blow (arrow up), 2 draw (arrow down); the shaft starts `shaftOffset` below y.
void DrawArrow(DrawingScope& scope, Surface& surface, int breath, int x, int y, int shaftOffset);
// Effect 1 bend, 2 wah-wah, 3 slide. In the edit box `editPosition` is the staff position of the
// note being entered (the slide starts at it).
void DrawEffect(DrawingScope& scope, Surface& surface, int code, int x, int lineTop, int record,
                bool InEditBox, int editPosition = 0);
void DrawBendCircle(DrawingScope& scope, Surface& surface, int x, int lineTop);
void DrawWahWah(DrawingScope& scope, Surface& surface, int record, bool InEditBox = false);
void DrawSlide(DrawingScope& scope, Surface& surface, int record, bool InEditBox, int editPosition = 0);
