// The parts of the application every drawing of the score works on, gathered once by the application.
#pragma once

#include "core/app_state.h"
#include "core/errors.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "render/display_state.h"
#include "render/draw_state.h"
#include "render/drawing_scope.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"

// The scopes of the redraw, the screen's score views and the output hold this, so the parts are named once.
struct DrawingCore {
    ScoreState& score;
    CoreState& core;
    DisplayState& display;
    LayoutState& layout;
    DrawState& draw;
    EventDrawState& eventDraw;
    ErrorReporter& errors;
    SettingsSource& settings;

    // What the drawing of events reads, and the little it writes.
    DrawingScope Drawing() {
        return DrawingScope{score, core, display, layout, draw, eventDraw, errors, settings};
    }
};
