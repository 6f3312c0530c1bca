// The virtual harmonica's logic: the marker's place and colour, the hole and breath pointed at, and the
// note entered from the marker.
#include "core/note_buffer.h"
#include "editor/virtual_harmonica.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct MarkerCase {
    std::string name;
    int hole;
    int breath;
    bool bend;
    bool shown;
    int left;
    int top;
    int32_t color;
};

class MarkerPlaceTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerPlaceTest, AboveForABlowBelowForADraw) {
    HarmonicaState state; // 10 holes
    const auto place = ShowHoleOnHarmonica(state, GetParam().hole, GetParam().breath, GetParam().bend);
    ASSERT_EQ(place.has_value(), GetParam().shown);
    if (!place) {
        EXPECT_EQ(state.SelTrou, 0);
        return;
    }
    EXPECT_EQ(place->left, GetParam().left);
    EXPECT_EQ(place->top, GetParam().top);
    EXPECT_EQ(place->arrowColor, GetParam().color);
    EXPECT_EQ(state.SelTrou, GetParam().hole);
    EXPECT_EQ(state.SelSens, GetParam().breath);
}

INSTANTIATE_TEST_SUITE_P(
    Holes, MarkerPlaceTest,
    ::testing::Values(MarkerCase{"BlowOnFour", 4, 1, false, true, 1750, 140, kMarkerNavy},
                      MarkerCase{"DrawOnFour", 4, 2, false, true, 1750, 950, kMarkerNavy},
                      MarkerCase{"BendIsRed", 3, 2, true, true, 1400, 950, kMarkerRed},
                      // The limit is NbTrous + 1.
                      MarkerCase{"ElevenOfTen", 11, 1, false, true, 4200, 140, kMarkerNavy},
                      MarkerCase{"TwelveOfTen", 12, 1, false, false, 0, 0, 0},
                      MarkerCase{"Negative", -1, 1, false, false, 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(PointAtHole, UpperHalfBlowsLowerHalfDraws) {
    HarmonicaState state;
    const auto upper = PointAtHole(state, 3, 100, false);
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->hole, 4);
    EXPECT_EQ(upper->breath, 1);
    const auto lower = PointAtHole(state, 3, 400, false);
    ASSERT_TRUE(lower);
    EXPECT_EQ(lower->breath, 2);
    EXPECT_EQ(BreathAtHeight(259), 1);
    EXPECT_EQ(BreathAtHeight(260), 2);
}

TEST(PointAtHole, NothingNewNothingDuringPlaybackNothingOutsideTheHoles) {
    HarmonicaState state;
    ShowHoleOnHarmonica(state, 4, 2, false);
    EXPECT_FALSE(PointAtHole(state, 3, 400, false));  // the marker is already there
    EXPECT_FALSE(PointAtHole(state, 5, 100, true));   // playing
    EXPECT_FALSE(PointAtHole(state, 10, 100, false)); // box 10 is hidden with 10 holes
    EXPECT_TRUE(PointAtHole(state, 3, 100, false));
}

TEST(EnterMarkedHole, PutsTheMarkersHoleAndBreathIntoTheBuffer) {
    HarmonicaState state;
    ShowHoleOnHarmonica(state, 4, 2, false);
    NoteBufferRecord buffer;
    buffer.Holes = QStringLiteral("7");
    buffer.Breath = 1;
    buffer.Position = 12;
    EnterMarkedHole(state, buffer);
    EXPECT_EQ(buffer.Holes, QStringLiteral("4"));
    EXPECT_EQ(buffer.Breath, 2);
    EXPECT_EQ(buffer.Position, 12);
}

TEST(HarmonicaLayout, HolesEndsAndLabel) {
    EXPECT_EQ(HoleBoxLeft(0), 650);
    EXPECT_EQ(HoleBoxLeft(9), 3800);
    EXPECT_EQ(RightEndLeft(10), 4150);
    EXPECT_EQ(HarmonicaWidth(10), 4950);
    EXPECT_EQ(HoleCountLabel(12), QStringLiteral("Harmonica 12 trous."));
    EXPECT_FALSE(MarkerHoverBorder(true, true));
    EXPECT_FALSE(MarkerHoverBorder(false, false));
    EXPECT_TRUE(MarkerHoverBorder(false, true));
}

} // namespace
