// The beam groups: stem direction, slope and its limits, flattening, second beams and stubs.
#include "draw_event_fixture.h"
#include "support/case_name.h"

#include <string>
#include <vector>

namespace {

constexpr int Y = kLine1;

struct Note {
    int kind; // 1 eighth, 2 sixteenth
    int pos;
};

class BeamGroupTest : public DrawEventTest {
protected:
    // Fills the pending group with heads `spacing` twips apart from x = 1100, on line 1.
    void Group(const std::vector<Note>& notes, int spacing = 300) {
        int k = 0;
        for (const Note& note : notes) {
            ++k;
            eventDraw.BeamX[k] = 1100 + spacing * (k - 1);
            eventDraw.BeamY[k] = Y + 60 * note.pos;
            eventDraw.BeamKind[k] = int16_t(note.kind);
        }
        eventDraw.BeamCount = int16_t(k);
    }
    QStringList DrawGroup() {
        surface.ClearCalls();
        DrawBeamGroup(scope, surface);
        return surface.Calls();
    }
};

// The ten lines of the main beam from beam height y1 at the first stem to y2 at the last.
QStringList MainBeam(bool down, int x1, int y1, int x2, int y2, int extension = 10, int w = 1) {
    QStringList lines;
    for (int j = 1; j <= 10; ++j) {
        const int band = down ? 3 * j - 10 : -3 * j + 10;
        const int shift = down ? -60 : 60;
        lines << LineCall(x1 + shift, y1 + band, x2 + shift + extension, y2 + band, QStringLiteral("000000"),
                          w);
    }
    return lines;
}

struct SlopeCase {
    QString name;
    std::vector<Note> notes;
    bool down;
    int beamFirst; // beam height at the first and the last stem, below the line top
    int beamLast;
    int spacing = 300;
};

class BeamSlopeTest : public BeamGroupTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(BeamSlopeTest, BeamFollowsTheMelodyWithinLimits) {
    const SlopeCase c = GetParam();
    Group(c.notes, c.spacing);
    const QStringList calls = DrawGroup();
    const int n = int(c.notes.size());
    const int lastX = 1100 + c.spacing * (n - 1);

    QStringList expected;
    for (int k = 0; k < n; ++k) {
        expected << PictureCall(c.down ? QStringLiteral("RondPleinInv") : QStringLiteral("RondPleinNorm"),
                                1100 + c.spacing * k - 75, Y + 60 * c.notes[k].pos - 45);
    }
    expected += MainBeam(c.down, 1100, Y + c.beamFirst, lastX, Y + c.beamLast);
    // The stems of the first and last notes end on the beam line.
    const int stemShift = c.down ? -60 : 60;
    expected << LineCall(1100 + stemShift, Y + 60 * c.notes[0].pos, 1100 + stemShift, Y + c.beamFirst);
    EXPECT_EQ(calls.mid(0, expected.size()), expected) << calls.join('\n').toStdString();
    EXPECT_TRUE(calls.contains(
        LineCall(lastX + stemShift, Y + 60 * c.notes[n - 1].pos, lastX + stemShift, Y + c.beamLast)));
    EXPECT_EQ(eventDraw.BeamCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, BeamSlopeTest,
    ::testing::Values(
        // C5 D5: rising, stems down, 350 below the lower head, rising 60 over 300 (slope -0.2).
        SlopeCase{"rising", {{1, 9}, {1, 8}}, true, 890, 830},
        SlopeCase{"falling", {{1, 8}, {1, 9}}, true, 830, 890},
        SlopeCase{"level", {{1, 9}, {1, 9}}, true, 890, 890},
        // Stems up: 350 above the higher head.
        SlopeCase{"rising stems up", {{1, 12}, {1, 11}}, false, 370, 310},
        // Positions adding up to 20 take stems up; the falling slope of 0.8 is limited to 0.25.
        SlopeCase{"balanced", {{1, 8}, {1, 12}}, false, 130, 205},
        // A slope of -0.4 is limited to -0.25.
        SlopeCase{"steep", {{1, 9}, {1, 7}}, true, 890, 815},
        // The lower head falls within 240 of the limited trial line: the beam is made flat.
        SlopeCase{"steep flattened", {{1, 9}, {1, 3}}, true, 890, 890},
        // The limited trial line passes exactly 240 from the lower head: kept; 239: flattened.
        SlopeCase{"just kept", {{1, 9}, {1, 6}}, true, 890, 820, 280},
        SlopeCase{"just flattened", {{1, 9}, {1, 6}}, true, 890, 890, 276},
        // The middle note lies within 240 of the trial line: flat, 350 below the lowest head.
        SlopeCase{"arch flattened", {{1, 6}, {1, 10}, {1, 6}}, true, 950, 950},
        SlopeCase{"arch kept", {{1, 6}, {1, 8}, {1, 6}}, true, 770, 890},
        SlopeCase{"four rising", {{1, 12}, {1, 11}, {1, 10}, {1, 9}}, false, 370, 190}),
    [](const testing::TestParamInfo<BeamSlopeTest::ParamType>& info) { return CaseText(info.param.name); });

TEST_F(BeamGroupTest, PensOfBeamAndStemsAndThePrintedBeamLength) {
    draw.PenWidth = 4;
    draw.StemPenWidth = 8;
    eventDraw.BeamExtension = 0;
    surface.SetPenWidth(4);
    Group({{1, 9}, {1, 9}});
    const QStringList calls = DrawGroup();
    EXPECT_EQ(calls.mid(2, 10), MainBeam(true, 1100, Y + 890, 1400, Y + 890, 0, 8));
    EXPECT_EQ(calls.mid(12),
              (QStringList{LineCall(1040, Y + 540, 1040, Y + 890, QStringLiteral("000000"), 4),
                           LineCall(1340, Y + 540, 1340, Y + 890, QStringLiteral("000000"), 4)}));
    EXPECT_EQ(surface.PenWidth(), 4);
}

// Six lines of a second beam from its sixteenth at x to `end`, flat beam line c.
QStringList SecondBeam(bool down, int x, int end, int c) {
    QStringList lines;
    for (int j = 0; j <= 5; ++j) {
        const int y = down ? c - 80 + 5 * j : c + 80 - 5 * j;
        lines << LineCall(down ? x - 55 : x + 60, y, end, y);
    }
    return lines;
}

struct SecondBeamCase {
    QString name;
    std::vector<Note> notes;
    QStringList lines;
};

class SecondBeamTest : public BeamGroupTest, public ::testing::WithParamInterface<SecondBeamCase> {};

TEST_P(SecondBeamTest, SecondBeamsAndStubs) {
    const SecondBeamCase c = GetParam();
    Group(c.notes);
    const QStringList calls = DrawGroup();
    const int n = int(c.notes.size());
    EXPECT_EQ(calls.mid(n + 10 + n), c.lines) << calls.join('\n').toStdString();
}

// Flat beams: stems down at position 8 (beam line Y + 830), stems up at 12 (Y + 370). W = 150.
INSTANTIATE_TEST_SUITE_P(
    Mixed, SecondBeamTest,
    ::testing::Values(
        SecondBeamCase{"two sixteenths share one",
                       {{2, 8}, {2, 8}},
                       SecondBeam(true, 1100, 1330, Y + 830) + SecondBeam(true, 1400, 1030, Y + 830)},
        // The middle sixteenth runs back to the first: the previous sixteenth wins over the next eighth.
        SecondBeamCase{"sixteenth sixteenth eighth",
                       {{2, 8}, {2, 8}, {1, 8}},
                       SecondBeam(true, 1100, 1330, Y + 830) + SecondBeam(true, 1400, 1030, Y + 830)},
        SecondBeamCase{"eighth then sixteenth: stub to the left",
                       {{1, 8}, {2, 8}},
                       SecondBeam(true, 1400, 1400 - 75 - 70, Y + 830)},
        SecondBeamCase{"sixteenth then eighth: stub to the right",
                       {{2, 8}, {1, 8}},
                       SecondBeam(true, 1100, 1100 + 75 - 70, Y + 830)},
        SecondBeamCase{"sixteenths stems up",
                       {{2, 12}, {2, 12}},
                       SecondBeam(false, 1100, 1460, Y + 370) + SecondBeam(false, 1400, 1160, Y + 370)},
        SecondBeamCase{"eighths only", {{1, 8}, {1, 8}, {1, 8}}, {}}),
    [](const testing::TestParamInfo<SecondBeamTest::ParamType>& info) { return CaseText(info.param.name); });

TEST_F(BeamGroupTest, SecondBeamFollowsTheSlope) {
    Group({{2, 9}, {2, 8}}); // rising, slope -0.2, beam line 890 below the top at x 1100
    const QStringList calls = DrawGroup();
    // First sixteenth: from x 1045 at the line's height at x 1030, to its end x 1330.
    EXPECT_EQ(calls[14], LineCall(1045, Y + 890 + 14 - 80, 1330, Y + 890 - 46 - 80));
}

TEST_F(BeamGroupTest, LoneNotesKeepTheirFlags) {
    Group({{1, 12}});
    EXPECT_EQ(DrawGroup(), (QStringList{PictureCall(QStringLiteral("CrNorm"), 1160, Y + 720 - 330),
                                        LineCall(1160, Y + 720, 1160, Y + 390),
                                        PictureCall(QStringLiteral("RondPleinNorm"), 1025, Y + 675)}));
    Group({{2, 8}});
    EXPECT_EQ(DrawGroup(), (QStringList{PictureCall(QStringLiteral("DblCrInv"), 1035, Y + 500),
                                        LineCall(1030, Y + 480, 1030, Y + 810),
                                        PictureCall(QStringLiteral("RondPleinInv"), 1025, Y + 435)}));
}

// What one group leaves behind must not reach the next: a group drawn after another is drawn as if alone.
struct FollowingGroupCase {
    std::string name;
    std::vector<Note> before;
    std::vector<Note> group;
};

class FollowingGroupTest : public BeamGroupTest, public ::testing::WithParamInterface<FollowingGroupCase> {};

TEST_P(FollowingGroupTest, IsDrawnAsIfItWereTheFirst) {
    const FollowingGroupCase& c = GetParam();
    Group(c.group);
    const QStringList alone = DrawGroup();
    ASSERT_FALSE(alone.isEmpty());

    Group(c.before, 200);
    DrawGroup();
    for (int k = 0; k <= EventDrawState::BeamMax; ++k) {
        EXPECT_EQ(eventDraw.BeamX[k], 0) << k;
        EXPECT_EQ(eventDraw.BeamY[k], 0) << k;
        EXPECT_EQ(eventDraw.BeamKind[k], 0) << k;
    }
    Group(c.group);
    EXPECT_EQ(DrawGroup(), alone);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, FollowingGroupTest,
    ::testing::Values(
        // A stale sixteenth after the last note would draw its second beam to that note.
        FollowingGroupCase{
            "EighthSixteenthAfterFourSixteenths", {{2, 9}, {2, 8}, {2, 7}, {2, 6}}, {{1, 9}, {2, 9}}},
        FollowingGroupCase{
            "TwoSixteenthsAfterFourEighths", {{1, 12}, {1, 12}, {1, 12}, {1, 12}}, {{2, 5}, {2, 5}}},
        FollowingGroupCase{"LoneSixteenthAfterThree", {{2, 9}, {1, 9}, {2, 9}}, {{2, 12}}},
        FollowingGroupCase{"ThreeEighthsAfterTwoSixteenths", {{2, 14}, {2, 14}}, {{1, 9}, {1, 8}, {1, 7}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(BeamGroupTest, EmptyGroupDrawsNothing) {
    EXPECT_TRUE(DrawGroup().isEmpty());
}

TEST_F(BeamGroupTest, LayoutBeamStartsSplitFourEighthsIntoTwoGroups) {
    // C5 D5 E5 F5 in 4/4 with strong beats every 2 eighths: a group starts at beat 4.
    Put(2, Ev{.kind = 3, .pos = 9}, 1250);
    Put(3, Ev{.kind = 3, .pos = 8}, 1550);
    Put(4, Ev{.kind = 3, .pos = 7}, 1850);
    Put(5, Ev{.kind = 3, .pos = 6}, 2150);
    layout.BeamStart[1] = layout.BeamStart[2] = layout.BeamStart[4] = true;
    QStringList calls = Draw(1, 5);
    EXPECT_EQ(eventDraw.BeamCount, 2);
    DrawBeamGroup(scope, surface);
    calls = surface.Calls();
    EXPECT_TRUE(calls.contains(MainBeam(true, 1350, Y + 890, 1650, Y + 830)[0]))
        << calls.join('\n').toStdString();
    EXPECT_TRUE(calls.contains(MainBeam(true, 1950, Y + 770, 2250, Y + 710)[0]));
    EXPECT_EQ(Starting(calls, QStringLiteral("picture RondPleinInv")).size(), 4);
}

TEST_F(BeamGroupTest, SingleEighthBetweenQuartersHasItsFlag) {
    Put(2, Ev{.kind = 2, .pos = 12}, 1000);
    Put(3, Ev{.kind = 3, .pos = 12}, 1600);
    Put(4, Ev{.kind = 2, .pos = 12}, 1900);
    const QStringList calls = Draw(2, 4);
    EXPECT_TRUE(calls.contains(PictureCall(QStringLiteral("CrNorm"), 1760, Y + 390)))
        << calls.join('\n').toStdString();
    EXPECT_EQ(eventDraw.BeamCount, 0);
}

TEST_F(BeamGroupTest, FifthEighthStartsANewGroup) {
    for (int i = 2; i <= 6; ++i) {
        Put(i, Ev{.kind = 3, .pos = 9}, 1000 + 300 * (i - 2));
    }
    const QStringList calls = Draw(2, 6);
    EXPECT_EQ(Starting(calls, QStringLiteral("picture RondPleinInv")).size(), 4)
        << calls.join('\n').toStdString();
    EXPECT_EQ(eventDraw.BeamCount, 1);
    EXPECT_EQ(eventDraw.BeamX[1], 2300);
}

TEST_F(BeamGroupTest, BarLineAndRestEndTheGroup) {
    Put(2, Ev{.kind = 3, .pos = 9}, 1000);
    Put(3, Ev{.kind = 4, .pos = 9}, 1300);
    PutBar(4, 1600, 1, 1);
    Draw(2, 3);
    EXPECT_EQ(eventDraw.BeamCount, 0);

    Put(4, Ev{.kind = 3, .pos = 9}, 1750);
    Put(5, Ev{.kind = 3, .pos = 9, .rest = true}, 2050);
    const QStringList calls = Draw(4, 5);
    EXPECT_EQ(eventDraw.BeamCount, 0);
    EXPECT_TRUE(calls.contains(PictureCall(QStringLiteral("CrInv"), 1785, Y + 560)))
        << calls.join('\n').toStdString();
    EXPECT_TRUE(calls.contains(PictureCall(QStringLiteral("DmSoupir"), 2110, Y + 500)));
}

TEST_F(BeamGroupTest, EighthsAtTheEndOfALineWaitForTheLine) {
    Put(2, Ev{.kind = 3, .pos = 9}, 1000);
    Put(3, Ev{.kind = 3, .pos = 9}, 1300);
    const QStringList calls = Draw(2, 3);
    EXPECT_TRUE(Starting(calls, QStringLiteral("picture RondPlein")).isEmpty());
    EXPECT_EQ(eventDraw.BeamCount, 2);
    EXPECT_EQ(eventDraw.BeamY[2], Y + 540);
    EXPECT_EQ(eventDraw.BeamKind[2], 1);
}

} // namespace

namespace {

TEST(ResetEventDrawState, EmptiesBothGroupsAndKeepsTheBeamExtension) {
    EventDrawState state;
    state.BeamCount = 2;
    state.BeamX[1] = 1100;
    state.BeamY[2] = 2840;
    state.BeamKind[1] = 2;
    state.TripletCount = 1;
    state.TripletList[1] = 7;
    state.TripletTop = 390;
    state.BeamExtension = 0;
    ResetEventDrawState(state);
    EXPECT_EQ(state.BeamCount, 0);
    EXPECT_EQ(state.BeamX[1], 0);
    EXPECT_EQ(state.BeamY[2], 0);
    EXPECT_EQ(state.BeamKind[1], 0);
    EXPECT_EQ(state.TripletCount, 0);
    EXPECT_EQ(state.TripletList[1], 0);
    EXPECT_EQ(state.TripletTop, 0);
    EXPECT_EQ(state.BeamExtension, 0);
}

} // namespace
