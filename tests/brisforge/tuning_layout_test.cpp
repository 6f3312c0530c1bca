// Tests of the drawing's geometry: where holes and labels go and how wide the window gets.
#include "brisforge/tuning_layout.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace brisforge;

namespace {

TEST(TuningLayout, HolesAndLabels) {
    EXPECT_EQ(HoleX(1), 440);
    EXPECT_EQ(HoleX(10), 440 + 9 * 375);
    EXPECT_EQ(LabelX(1), 540);
    EXPECT_EQ(RightEndX(10), 4190);
    EXPECT_EQ(DrawingWidth(10), 4690);
    EXPECT_EQ(LabelY(1), 0);
    EXPECT_EQ(LabelY(3), 480);
    EXPECT_EQ(LabelY(4), 1320);
    EXPECT_EQ(LabelY(6), 1800);
}

struct WidthCase {
    int window;
    int holes;
    int expected;
};

class WindowWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(WindowWidthTest, FitsTheDrawing) {
    const WidthCase& c = GetParam();
    EXPECT_EQ(WindowWidthAround(c.window, DrawingWidth(c.holes)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Widths, WindowWidthTest,
                         ::testing::Values(WidthCase{5310, 10, 5430}, WidthCase{5310, 7, 5430},
                                           // 25 holes: 440 + 9375 + 500 = 10315, plus 600.
                                           WidthCase{5430, 25, 10915},
                                           // Back from 25 to 10 holes the window narrows again.
                                           WidthCase{10915, 10, 5430},
                                           // In between it keeps the width it has while the drawing fits.
                                           WidthCase{10915, 14, 10915}, WidthCase{5430, 14, 6790}),
                         [](const testing::TestParamInfo<WindowWidthTest::ParamType>& info) {
                             return "Window" + CaseNumber(info.param.window) + "_Holes" +
                                    CaseNumber(info.param.holes);
                         });

TEST(HoleCountFromText, NumbersClampedToTheTable) {
    EXPECT_EQ(HoleCountFromText("10"), 10);
    EXPECT_EQ(HoleCountFromText(" 7 "), 7);
    EXPECT_EQ(HoleCountFromText("25"), 25);
    EXPECT_EQ(HoleCountFromText("40"), 25);
    EXPECT_EQ(HoleCountFromText("-3"), 0);
    EXPECT_EQ(HoleCountFromText(""), 0);
    EXPECT_EQ(HoleCountFromText("dix"), 0);
}

} // namespace
