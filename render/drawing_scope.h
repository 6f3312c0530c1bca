// The state one redraw reads and writes, handed down from RedrawScore to every drawing procedure.
#pragma once

#include "core/app_state.h"
#include "core/errors.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "render/display_state.h"
#include "render/draw_state.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"

struct DrawingScope {
    ScoreState& score; // NoteFields is the split buffer, and drawing record 1 sets the time signature
    const CoreState& core;
    const DisplayState& display;
    const LayoutState& layout;
    DrawState& draw;
    EventDrawState& eventDraw;
    ErrorReporter& errors;
    SettingsSource& settings;
};
