// The score view's zoom: read from its setting, stepped along a ladder, written back.
#include "render/zoom.h"

#include "core/settings_source.h"
#include "render/display_state.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr std::array<int, 14> kLadder{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

int Clamped(int percent) {
    return std::clamp(percent, kMinimumZoomPercent, kMaximumZoomPercent);
}

int OneStep(int current, bool larger) {
    if (larger) {
        const auto next = std::upper_bound(kLadder.begin(), kLadder.end(), current);
        return next == kLadder.end() ? kMaximumZoomPercent : *next;
    }
    const auto notSmaller = std::lower_bound(kLadder.begin(), kLadder.end(), current);
    return notSmaller == kLadder.begin() ? kMinimumZoomPercent : *(notSmaller - 1);
}

} // namespace

int ZoomPercentFromSetting(const LooseValue& value) {
    const std::optional<double> number = value.ToNumber();
    // A failed read is the number 0; a value is text.
    if (!value.IsText() || !number || !(*number >= kMinimumZoomPercent && *number <= kMaximumZoomPercent) ||
        *number != static_cast<int>(*number)) {
        return kDefaultZoomPercent;
    }
    return static_cast<int>(*number);
}

int SteppedZoomPercent(int current, int steps) {
    int percent = Clamped(current);
    for (int k = 0; k < std::abs(steps); ++k) {
        percent = OneStep(percent, steps > 0);
    }
    return Clamped(percent);
}

double ZoomedTwipsPerPixel(int zoomPercent) {
    return kScreenTwipsPerPixel * 100.0 / Clamped(zoomPercent);
}

namespace {

bool SetZoom(DisplayState& display, SettingsSource& settings, int zoom) {
    if (zoom == display.ZoomPercent) {
        return false;
    }
    display.ZoomPercent = static_cast<int16_t>(zoom);
    settings.ChangeParamètre(ZoomPercent, QString::number(zoom));
    return true;
}

} // namespace

bool ChangeZoom(DisplayState& display, SettingsSource& settings, int steps) {
    return SetZoom(display, settings, SteppedZoomPercent(display.ZoomPercent, steps));
}

bool ResetZoom(DisplayState& display, SettingsSource& settings) {
    return SetZoom(display, settings, kDefaultZoomPercent);
}
