// The reset of the pending beam and triplet groups.
#include "render/event_draw_state.h"

void ResetEventDrawState(EventDrawState& state) {
    const int16_t extension = state.BeamExtension;
    state = EventDrawState{};
    state.BeamExtension = extension;
}
