// The scale of the score view: a percentage of the screen's 15 twips a pixel, kept as setting 49.
#pragma once

#include "core/loose_value.h"

struct DisplayState;
class SettingsSource;

constexpr int kMinimumZoomPercent = 50;
constexpr int kMaximumZoomPercent = 400;
constexpr int kDefaultZoomPercent = 100;
// Twips a pixel of the screen at 100 %.
constexpr double kScreenTwipsPerPixel = 15;

// The zoom a setting value asks for: 100 when it is missing, not a whole number or outside 50..400.
int ZoomPercentFromSetting(const LooseValue& value);
// The zoom `steps` steps (negative: smaller) along the usual ladder 50, 67, 75 ... 300, 400 from
// `current`, which need not be on it; it stays within 50..400.
int SteppedZoomPercent(int current, int steps);
// Twips a pixel of the score view shows at `zoomPercent`.
double ZoomedTwipsPerPixel(int zoomPercent);
// Moves the score view's zoom `steps` steps and writes it as setting 49; false when it was already at the
// end of the ladder, and nothing is written then.
bool ChangeZoom(DisplayState& display, SettingsSource& settings, int steps);
// The zoom back to the default view size (Ctrl+0), kept the same way; false when it already is.
bool ResetZoom(DisplayState& display, SettingsSource& settings);
