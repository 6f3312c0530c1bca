// The score layout: a place and a line for every record, bar lines, line breaks, justification, beam
// starts and the accidentals in force.
#pragma once

#include "core/score.h"
#include "render/display_state.h"
#include "render/layout_state.h"

class ErrorReporter;
class Surface;

// Lays out records 1 up to the first empty record for a surface `surfaceWidth` twips wide. A bar too
// wide for a line of its own reports code 21 and stops the layout where it stands.
void LayoutScore(LayoutState& layout, ScoreState& score, const DisplayState& display, ErrorReporter& errors,
                 int surfaceWidth);
void LayoutScore(LayoutState& layout, ScoreState& score, const DisplayState& display, ErrorReporter& errors,
                 const Surface& surface);
