// What laying the score out for the view around the cursor, and scrolling that view to it, touch.
#pragma once

#include "core/errors.h"
#include "core/score.h"
#include "editor/cursor_view.h"
#include "render/display_state.h"
#include "render/layout_state.h"

struct CursorLayoutScope {
    // CurrentNote, and the records laid out.
    ScoreState& score;
    const DisplayState& display;
    LayoutState& layout;
    ErrorReporter& errors;
    // The view's size and its scroll bar.
    CursorView& cursor;
};
