// The tempo multiplied by the play bar's factor for the length of a MIDI build, whatever way it ends.
#pragma once

#include "core/score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

class TempoScope {
public:
    TempoScope(ScoreState& score, bool useFactor, double factor) : score_(score), saved_(score.Tempo) {
        if (!useFactor)
            return;
        const double scaled = std::nearbyint(score.Tempo * factor);
        const double limit = std::numeric_limits<int16_t>::max();
        score.Tempo = static_cast<int16_t>(std::isnan(scaled) ? 0 : std::clamp(scaled, -limit, limit));
    }
    ~TempoScope() { score_.Tempo = saved_; }
    TempoScope(const TempoScope&) = delete;
    TempoScope& operator=(const TempoScope&) = delete;

private:
    ScoreState& score_;
    int16_t saved_;
};
