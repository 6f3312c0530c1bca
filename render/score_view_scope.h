// What a score view on the screen (the main window's, the full-screen window) draws from and writes.
#pragma once

#include "core/app_state.h"
#include "core/edit_cursor.h"
#include "core/errors.h"
#include "core/main_view.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "render/display_state.h"
#include "render/draw_state.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"
#include "render/redraw.h"

struct ScoreViewScope {
    ScoreState& score;
    // The keyboard leaves the edit box while the full-screen window is up (EditFocus).
    CoreState& core;
    // The first visible line follows the scroll bars.
    DisplayState& display;
    LayoutState& layout;
    DrawState& draw;
    EventDrawState& eventDraw;
    ErrorReporter& errors;
    SettingsSource& settings;
    // The main window: the full-screen window redraws its score view when it closes.
    MainView& view;
    // The cursor follows the scroll bar.
    EditCursor& cursor;

    // The redraw scope over `shell`.
    RedrawScope Redraw(ScoreViewShell& shell) const {
        return RedrawScope{score, core, display, layout, draw, eventDraw, errors, settings, shell};
    }
};
