// What printing, the preview and the exports read and write: the score, the display and layout state
// they borrow, the drawing state, the settings, and the platform services they ask through.
#pragma once

#include "output/output_host.h"
#include "platform/atomic_file.h"
#include "platform/file_dialogs.h"
#include "platform/prompts.h"
#include "render/drawing_core.h"
#include "render/redraw.h"
#include "render/score_view_shell.h"

// The drawing's parts: SaveCancelled and EditFocus are set by the export and the windows, the margins and
// FirstVisibleLine borrowed while printing and given back, the score laid out for the output's own surface,
// the pen widths, LastDrawnLine and the beam extension written while printing.
struct OutputScope : DrawingCore {
    Prompts& prompts;
    FileDialogs& fileDialogs;
    FileWriter& fileWriter;
    OutputHost& host;

    // The redraw on paper or a picture: no window around the surface.
    RedrawScope Redraw(ScoreViewShell& shell) { return RedrawScope{*this, shell}; }
};
