// The reset of the pending beam and triplet groups.
#include "render/event_draw_state.h"

void ResetEventDrawState(EventDrawState& state) {
    state = EventDrawState{};
}
