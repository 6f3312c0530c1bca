// What printing, the preview and the exports read and write: the score, the display and layout state
// they borrow, the drawing state, the settings, and the platform services they ask through.
#pragma once

#include "core/app_state.h"
#include "core/errors.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "output/output_host.h"
#include "platform/atomic_file.h"
#include "platform/file_dialogs.h"
#include "platform/prompts.h"
#include "render/display_state.h"
#include "render/draw_state.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"
#include "render/redraw.h"
#include "render/score_view_shell.h"

struct OutputScope {
    ScoreState& score;
    // SaveCancelled and EditFocus are set by the export and the windows.
    CoreState& core;
    // The margins and FirstVisibleLine are borrowed while printing and given back.
    DisplayState& display;
    // Printing and export lay the score out for their own surface.
    LayoutState& layout;
    // Pen widths and LastDrawnLine.
    DrawState& draw;
    // The beam extension while printing.
    EventDrawState& eventDraw;
    ErrorReporter& errors;
    SettingsSource& settings;
    Prompts& prompts;
    FileDialogs& fileDialogs;
    FileWriter& fileWriter;
    OutputHost& host;

    // The redraw on paper or a picture: no window around the surface.
    RedrawScope Redraw(ScoreViewShell& shell) const {
        return RedrawScope{score, core, display, layout, draw, eventDraw, errors, settings, shell};
    }
};
