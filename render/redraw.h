// The score redraw: clear the surface, lay the score out for it and draw the text lines that fit.
#pragma once

#include "core/app_state.h"
#include "core/errors.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "platform/surface.h"
#include "render/display_state.h"
#include "render/draw_state.h"
#include "render/drawing_scope.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"
#include "render/score_header.h"
#include "render/score_view_shell.h"

// Everything one redraw reads and writes.
struct RedrawScope {
    ScoreState& score;
    const CoreState& core;
    const DisplayState& display;
    LayoutState& layout;
    DrawState& draw;
    EventDrawState& eventDraw;
    ErrorReporter& errors;
    SettingsSource& settings;
    ScoreViewShell& shell;

    // The narrower scope the drawing of events works with.
    DrawingScope Drawing() const {
        return DrawingScope{score, core, display, layout, draw, eventDraw, errors, settings};
    }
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
