// Playing time and the time map.
#include "midi/time_map.h"

#include "midi/event_values.h"

#include <cmath>

double AdvancePlayingTime(double seconds, int32_t ticks, int tempo) {
    return seconds + static_cast<double>(ticks) / kQuarterTicks * 60 / tempo;
}

bool MarkTimeMap(std::vector<int16_t>& TimeMap, double seconds, int record) {
    const double tenth = std::nearbyint(seconds * 10);
    if (!(tenth >= 0 && tenth < static_cast<double>(TimeMap.size())))
        return false;
    TimeMap[static_cast<size_t>(tenth)] = static_cast<int16_t>(record);
    return true;
}
