// The score redraw: clear the surface, lay the score out for it and draw the text lines that fit.
#pragma once

#include "platform/surface.h"
#include "render/display_state.h"
#include "render/drawing_core.h"
#include "render/score_header.h"
#include "render/score_view_shell.h"

// Everything one redraw reads and writes: the drawing's parts and the window around the surface. Drawing()
// gives the narrower scope the drawing of events works with.
struct RedrawScope : DrawingCore {
    ScoreViewShell& shell;
};

// The top of text line n on the surface.
int LineTop(const DisplayState& display, int n);
// How many lines after FirstVisibleLine a surface `height` twips high shows (lines FirstVisibleLine ..
// FirstVisibleLine + the result are drawn).
int VisibleLineSpan(const DisplayState& display, int height);

// ForOutput is false for the screen (score view, full-screen window), true for paper and pictures.
void RedrawScore(RedrawScope& scope, Surface& surface, bool ForOutput);
// Text line n: the heading for line 0, else the clef, key signature, records and staff of that line.
void DrawScoreLine(RedrawScope& scope, Surface& surface, int n);
