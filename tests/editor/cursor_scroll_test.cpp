// ScrollToCurrentNote: the cursor's line brought into the view.
#include "app/editor_scope_of.h"
#include "cursor_fixture.h"
#include "support/case_name.h"

namespace {

struct ScrollCase {
    int viewHeight;
    int firstVisible;
    int line;
    int scrolledTo; // -1: the view does not scroll
};

class ScrollTest : public CursorTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollTest, BringsTheCursorsLineIntoView) {
    const ScrollCase& c = GetParam();
    cursorView.height = c.viewHeight;
    t.app.display.FirstVisibleLine = static_cast<int16_t>(c.firstVisible);
    t.app.score.Partition[2] = QuarterRecord(10);
    t.app.layout.EventPlace[2] = EventSlot{1000, int16_t(c.line)};
    t.app.score.CurrentNote = 2;
    ScrollToCurrentNote(CursorLayoutScopeOf(t.app));
    const QStringList scrolls = cursorView.calls.filter(QStringLiteral("scroll"));
    if (c.scrolledTo < 0) {
        EXPECT_TRUE(scrolls.isEmpty()) << scrolls.join(QLatin1Char(',')).toStdString();
    } else {
        EXPECT_EQ(scrolls, QStringList{QStringLiteral("scroll %1").arg(c.scrolledTo)});
    }
}

// Lines are 2300 twips high: a view of 4600 shows two lines, one of 5700 rounds to two, 5800 to three.
INSTANTIATE_TEST_SUITE_P(Lines, ScrollTest,
                         ::testing::Values(ScrollCase{4600, 0, 1, -1}, // visible
                                           ScrollCase{4600, 0, 2, 1},  // just below: second visible line
                                           ScrollCase{4600, 0, 7, 6},  // far below
                                           ScrollCase{4600, 3, 1, 1},  // above: first visible line
                                           ScrollCase{4600, 3, 4, -1}, // the second visible line
                                           ScrollCase{4600, 3, 3, -1}, // the first visible line
                                           ScrollCase{5700, 1, 3, 2},  // 2.48 lines shown count as 2
                                           ScrollCase{5800, 1, 3, -1}, // 2.52 count as 3
                                           ScrollCase{4600, 2, 0, 0}),
                         [](const testing::TestParamInfo<ScrollTest::ParamType>& info) {
                             return CaseName("View", info.index) + "_Line" + CaseNumber(info.param.line);
                         }); // a record without a place

TEST_F(CursorTest, WithoutAScoreViewNothingScrolls) {
    t.app.cursorView.Unwire();
    t.app.layout.EventPlace[2] = EventSlot{1000, 9};
    t.app.score.CurrentNote = 2;
    ScrollToCurrentNote(CursorLayoutScopeOf(t.app));
    EXPECT_EQ(t.app.display.FirstVisibleLine, 0);
}

TEST_F(CursorTest, ANewSlotOnALowerLineScrollsTheViewToIt) {
    cursorView.width = 6000;
    for (int i = 0; i < 40; ++i) {
        t.app.score.Partition[2 + i] = QuarterRecord(10);
    }
    LayOutScoreView(CursorLayoutScopeOf(t.app));
    ASSERT_GT(t.app.layout.LineCount, 2);
    ForgetCalls();
    ASSERT_TRUE(NewNote(EditorScopeOf(t.app)));
    const int slotLine = Place(t.app.score.CurrentNote).Line;
    ASSERT_GT(slotLine, 2);
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("scroll %1").arg(slotLine - 1)));
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("scroll max %1").arg(t.app.layout.ScrollMaximum)));
}

} // namespace
