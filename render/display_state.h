// The display settings mirrored in memory, read by the layout and the drawing.
#pragma once

#include "render/zoom.h"

#include <array>
#include <cstdint>

struct DisplayState {
    int16_t LeftMargin = 300;
    int16_t RightMargin = 550;
    int16_t TopMargin = 0;
    int16_t BottomMargin = 0;
    int16_t LineHeight = 2300;
    int16_t FirstVisibleLine = 0;
    bool ShowBarNumbers = false;
    // Colours as 0x00BBGGRR.
    int32_t TabDigitColor = 0;
    int32_t TabArrowColor = 0;
    int32_t EffectColor = 0;
    int32_t ChordTextColor = 0;
    int32_t BarNumberColor = 0;
    int16_t NotationType = 1;    // 1 diatonic, 2 chromatic tablature
    int16_t RepaintOnChange = 0; // 0 or 1
    // The score view's scale in percent (setting 49), 50..400.
    int16_t ZoomPercent = kDefaultZoomPercent;
    // Heights of the key-signature signs, entries 1..7.
    std::array<int16_t, 8> KeySigY{0, 360, 540, 300, 480, 660, 420, 600};
};
