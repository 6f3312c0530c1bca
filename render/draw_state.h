// The working values of the score redraw: pen widths, the staff end, the last line drawn, the wait animation,
// and where the depth of the bends is asked.
#pragma once

#include "render/bend_depth.h"

#include <QString>
#include <cstdint>

struct DrawState {
    // In device pixels: 1 and 1 on screen, 4 and 8 while printing.
    int16_t PenWidth = 1;
    int16_t StemPenWidth = 1;
    // Right end of the staff of the line being drawn; each bar line drawn moves it.
    int32_t StaffEndX = 0;
    // The last line an output redraw drew (the printer and the export read it).
    int16_t LastDrawnLine = 0;
    // The import's wait message, animated by the redraws requested while the import runs.
    QString WaitText;
    int16_t WaitTicks = 0;
    // The harmonica model's answer to how deep each bend goes; null when no model is wired.
    const BendDepthSource* Bends = nullptr;

    const BendDepthSource& BendDepths() const { return Bends ? *Bends : kNoBendDepth; }
};
