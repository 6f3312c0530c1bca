// Playing time and the time map.
#include "midi/time_map.h"

#include "midi/event_values.h"

#include <cmath>
#include <limits>

namespace {

// The walk plays at most 5000 records; a dotted whole note (six quarters) at tempo 1 lasts 360 s.
constexpr double kLongestTenth = 5000.0 * 360 * 10;

} // namespace

double AdvancePlayingTime(double seconds, int32_t ticks, int tempo) {
    const std::optional<int32_t> quarter = QuarterMicroseconds(tempo);
    if (!quarter)
        return std::numeric_limits<double>::quiet_NaN();
    return seconds + static_cast<double>(ticks) / kQuarterTicks * *quarter / 1e6;
}

bool MarkTimeMap(std::vector<int16_t>& TimeMap, double seconds, int record) {
    const double tenth = std::nearbyint(seconds * 10);
    // NOTE: a time the map could not be indexed by is refused rather than cast.
    if (!(tenth >= 0 && tenth <= kLongestTenth))
        return false;
    const size_t entry = static_cast<size_t>(tenth);
    if (entry >= TimeMap.size())
        TimeMap.resize(entry + 1, int16_t{0});
    TimeMap[entry] = static_cast<int16_t>(record);
    return true;
}
