// The reset of the layout tables for a new score.
#include "render/layout_state.h"

#include <algorithm>

void ResetLayoutState(LayoutState& layout) {
    std::fill(layout.EventPlace.begin(), layout.EventPlace.end(), EventSlot{});
    for (BarSlot& bar : layout.BarPlace) {
        bar.X = 0;
        bar.Line = 0;
    }
    std::fill(layout.BeamStart.begin(), layout.BeamStart.end(), false);
    std::fill(layout.SharpInEffect.begin(), layout.SharpInEffect.end(), LetterFlags{});
    std::fill(layout.FlatInEffect.begin(), layout.FlatInEffect.end(), LetterFlags{});
    layout.BarSharps.fill(false);
    layout.BarFlats.fill(false);
    layout.BarNaturals.fill(false);
    layout.LastEvent = 0;
    layout.KeySigWidth = 500;
    layout.KeySigExtra = 0;
    layout.MadeFrom.Valid = false;
    // The texts of the score left behind are let go.
    std::fill(layout.ReadRecords.begin(), layout.ReadRecords.end(), PlacedRecord{});
}
