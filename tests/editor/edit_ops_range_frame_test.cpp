// The selection frames of the range dialog: one over a range on one line, one round each end otherwise.
#include "editor/range_frame.h"

#include "core/score.h"
#include "render/display_state.h"
#include "render/layout_state.h"

#include <gtest/gtest.h>

namespace {

class RangeFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        display.TopMargin = 400;
        display.LineHeight = 2300;
        display.FirstVisibleLine = 1;
        layout.EventPlace[4] = {1200, 2};
        layout.EventPlace[6] = {2100, 2};
        layout.EventPlace[9] = {900, 3};
    }
    LayoutState layout;
    DisplayState display;
};

TEST_F(RangeFrameTest, OneLineGetsOneFrameFromTheFirstNoteToTwoBeatsPastTheLast) {
    const RangeFrames frames = ShowRangeFrame(layout, display, 150, 3, 5);
    EXPECT_TRUE(frames.firstVisible);
    EXPECT_FALSE(frames.secondVisible);
    // top = (2 - 1) x 2300 + 400 - 300; width = 2100 + 300 - 1200 + 100
    EXPECT_EQ(frames.first, QRect(1100, 2400, 1300, 2300));
}

TEST_F(RangeFrameTest, TwoLinesGetAFrameRoundEachEnd) {
    const RangeFrames frames = ShowRangeFrame(layout, display, 150, 3, 8);
    EXPECT_TRUE(frames.firstVisible);
    EXPECT_TRUE(frames.secondVisible);
    EXPECT_EQ(frames.first, QRect(1100, 2400, 350, 2300));
    EXPECT_EQ(frames.second, QRect(800, 4700, 350, 2300));
}

TEST_F(RangeFrameTest, NotesOutsideTheRecordsShowNoFrame) {
    for (const auto& [start, end] : {std::pair{3, 5000}, std::pair{-2, 4}, std::pair{6000, 6000}}) {
        const RangeFrames frames = ShowRangeFrame(layout, display, 150, start, end);
        EXPECT_FALSE(frames.firstVisible) << start << ".." << end;
        EXPECT_FALSE(frames.secondVisible);
    }
}

} // namespace
