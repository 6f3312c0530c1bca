// What a score view on the screen (the main window's, the full-screen window) draws from and writes.
#pragma once

#include "core/edit_cursor.h"
#include "core/main_view.h"
#include "render/drawing_core.h"
#include "render/redraw.h"

// The drawing's parts: the keyboard leaves the edit box while the full-screen window is up (EditFocus), and
// the first visible line follows the scroll bars.
struct ScoreViewScope : DrawingCore {
    // The main window: the full-screen window redraws its score view when it closes.
    MainView& view;
    // The cursor follows the scroll bar.
    EditCursor& cursor;

    // The redraw scope over `shell`.
    RedrawScope Redraw(ScoreViewShell& shell) { return RedrawScope{*this, shell}; }
};
