// The reset of the layout tables for a new score.
#include "render/layout_state.h"

#include <gtest/gtest.h>

namespace {

TEST(ResetLayoutState, ClearsPlacesBarLinesBeamsAndAccidentals) {
    LayoutState layout;
    for (int i : {0, 1, 2500, kLastRecord}) {
        layout.EventPlace[i] = {1234, 5};
        layout.BarPlace[i] = {2345, 6, 7};
        layout.BeamStart[i] = true;
        layout.SharpInEffect[i].fill(true);
        layout.FlatInEffect[i].fill(true);
    }
    layout.BarSharps.fill(true);
    layout.BarFlats.fill(true);
    layout.BarNaturals.fill(true);
    layout.LastEvent = 40;
    layout.KeySigWidth = 950;
    layout.KeySigExtra = 100;
    layout.LineCount = 3;

    ResetLayoutState(layout);

    for (int i : {0, 1, 2500, kLastRecord}) {
        EXPECT_EQ(layout.EventPlace[i].X, 0);
        EXPECT_EQ(layout.EventPlace[i].Line, 0);
        EXPECT_EQ(layout.BarPlace[i].X, 0);
        EXPECT_EQ(layout.BarPlace[i].Line, 0);
        EXPECT_EQ(layout.BarPlace[i].Number, 7) << "bar numbers are left to the next layout";
        EXPECT_FALSE(layout.BeamStart[i]);
        EXPECT_EQ(layout.SharpInEffect[i], LetterFlags{});
        EXPECT_EQ(layout.FlatInEffect[i], LetterFlags{});
    }
    EXPECT_EQ(layout.BarSharps, LetterFlags{});
    EXPECT_EQ(layout.BarFlats, LetterFlags{});
    EXPECT_EQ(layout.BarNaturals, LetterFlags{});
    EXPECT_EQ(layout.LastEvent, 0);
    EXPECT_EQ(layout.KeySigWidth, 500);
    EXPECT_EQ(layout.KeySigExtra, 0);
}

} // namespace
