// Ticks of every kind of event and note numbers of the staff positions.
#include "midi/event_values.h"
#include "midi/note_event.h"

#include "support/case_name.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct TicksCase {
    int kind;
    bool dotted;
    bool triplet;
    int32_t ticks;
    int32_t tied; // the same kind slurred to the note before
};

class EventTicksTest : public ::testing::TestWithParam<TicksCase> {};

TEST_P(EventTicksTest, GivesTheTicks) {
    const TicksCase& c = GetParam();
    EXPECT_EQ(EventTicks(c.kind, c.dotted, c.triplet), c.ticks);
    EXPECT_EQ(TiedTicks(c.kind, c.dotted, c.triplet), c.tied);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EventTicksTest,
    ::testing::Values(TicksCase{0, false, false, 1920, 1920}, TicksCase{1, false, false, 960, 960},
                      TicksCase{2, false, false, 480, 480}, TicksCase{3, false, false, 240, 240},
                      TicksCase{4, false, false, 120, 120},
                      // appoggiaturas sound 60 ticks but add nothing to a note they are slurred to
                      TicksCase{5, false, false, 60, 0}, TicksCase{2, true, false, 720, 720},
                      TicksCase{4, true, false, 180, 180}, TicksCase{3, false, true, 160, 160},
                      TicksCase{4, false, true, 80, 80}, TicksCase{2, true, true, 480, 480},
                      TicksCase{3, true, true, 240, 240},
                      // other kinds keep their number as ticks; 7 dotted is 10.5, rounded to even
                      TicksCase{7, false, false, 7, 0}, TicksCase{7, true, false, 10, 0},
                      TicksCase{9, true, false, 14, 0}),
    [](const testing::TestParamInfo<EventTicksTest::ParamType>& info) {
        return CaseName("Kind", info.index) + (info.param.dotted ? "_Dotted" : "") +
               (info.param.triplet ? "_Triplet" : "");
    });

// The treble clef's pitches: the C of the third space (9) is 72, the C below the staff (16) is 60.
TEST(StaffPositionNote, FollowsTheTable) {
    const int expected[] = {86, 84, 83, 81, 79, 77, 76, 74, 72, 71, 69,
                            67, 65, 64, 62, 60, 59, 57, 55, 53, 52, 50};
    for (int p = 1; p <= 22; ++p) {
        EXPECT_EQ(StaffPositionNote(p).Number(), expected[p - 1]) << "position " << p;
    }
}

TEST(StaffPositionNote, OtherPositionsAreSemitonesOfOctaveSix) {
    EXPECT_EQ(StaffPositionNote(0).Number(), 72);
    EXPECT_EQ(StaffPositionNote(23).Number(), 95);
    EXPECT_EQ(StaffPositionNote(-3).Number(), 69);
}

TEST(AddNoteEvent, AppendsDelayNoteOnDurationNoteOff) {
    QString events = QStringLiteral(" 00 90 3C 5F 83 60 80 3C 50");
    AddNoteEvent(events, 0, 720, 4, 960);
    EXPECT_EQ(events, QStringLiteral(" 00 90 3C 5F 83 60 80 3C 50 87 40 90 30 5F 85 50 80 30 50"));
}

} // namespace
