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

using namespace engraving;

// The centre of the stem of the head at x.
int StemCentre(int x, bool down) {
    return down ? x - kBlackHead.width / 2 + kStem / 2 : x + kBlackHead.width / 2 - kStem / 2;
}

// The beam `inset` from the tips towards the heads, the tips at heights y1 and y2 at the stems of the heads
// at x1 and x2: one filled shape from the outer edge of the first stem to that of the last, half a space
// thick.
QString Beam(bool down, int x1, int y1, int x2, int y2, int inset = 0) {
    const double c1 = StemCentre(x1, down);
    const double c2 = StemCentre(x2, down);
    const double s = c2 == c1 ? 0 : (y2 - y1) / (c2 - c1);
    const auto at = [&](double x, int offset) { return int(std::nearbyint(y1 + s * (x - c1) + offset)); };
    const int a = int(c1) - kStem / 2;
    const int b = int(c2) + kStem / 2;
    const int toHeads = down ? -1 : 1;
    const int far = toHeads * inset;
    const int near = toHeads * (inset + kBeam);
    return QStringLiteral("fill %1,%2 %3,%4 %3,%5 %1,%6 c=000000")
        .arg(a)
        .arg(at(a, far))
        .arg(b)
        .arg(at(b, far))
        .arg(at(b, near))
        .arg(at(a, near));
}

// The stem of the head at (x, y) up or down to `tip`.
QString Stem(bool down, int x, int y, int tip) {
    return StemCall(x, y, tip, down);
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
        expected << HeadCall(c.down ? QStringLiteral("RondPleinInv") : QStringLiteral("RondPleinNorm"),
                             kBlackHead, 1100 + c.spacing * k, Y + 60 * c.notes[k].pos);
    }
    // The stems of the first and last notes end on the beam's outer edge.
    expected << Stem(c.down, 1100, Y + 60 * c.notes[0].pos, Y + c.beamFirst);
    EXPECT_EQ(calls.mid(0, expected.size()), expected) << calls.join('\n').toStdString();
    EXPECT_TRUE(calls.contains(Stem(c.down, lastX, Y + 60 * c.notes[n - 1].pos, Y + c.beamLast)))
        << calls.join('\n').toStdString();
    EXPECT_EQ(calls[2 * n], Beam(c.down, 1100, Y + c.beamFirst, lastX, Y + c.beamLast));
    EXPECT_EQ(eventDraw.BeamCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, BeamSlopeTest,
    ::testing::Values(
        // C5 D5: rising, stems down, three and a half spaces (420) below the lower head, rising 60 over 300
        // (slope -0.2).
        SlopeCase{"rising", {{1, 9}, {1, 8}}, true, 960, 900},
        SlopeCase{"falling", {{1, 8}, {1, 9}}, true, 900, 960},
        SlopeCase{"level", {{1, 9}, {1, 9}}, true, 960, 960},
        // Stems up: 420 above the higher head.
        SlopeCase{"rising stems up", {{1, 12}, {1, 11}}, false, 300, 240},
        // Positions adding up to 20 take stems up; the falling slope of 0.8 is limited to 0.25.
        SlopeCase{"balanced", {{1, 8}, {1, 12}}, false, 60, 135},
        // A slope of -0.4 is limited to -0.25.
        SlopeCase{"steep", {{1, 9}, {1, 7}}, true, 960, 885},
        // The lower head falls within 288 of the limited trial line: the beam is made flat.
        SlopeCase{"steep flattened", {{1, 9}, {1, 3}}, true, 960, 960},
        // The limited trial line passes exactly 288 from the lower head: kept; 287: flattened.
        SlopeCase{"just kept", {{1, 9}, {1, 6}}, true, 960, 912, 192},
        SlopeCase{"just flattened", {{1, 9}, {1, 6}}, true, 960, 960, 188},
        // The middle note lies within 288 of the trial line: flat, 420 below the lowest head.
        SlopeCase{"arch flattened", {{1, 6}, {1, 10}, {1, 6}}, true, 1020, 1020},
        SlopeCase{"arch kept", {{1, 6}, {1, 8}, {1, 6}}, true, 840, 960},
        SlopeCase{"four rising", {{1, 12}, {1, 11}, {1, 10}, {1, 9}}, false, 300, 120},
        // Notes on ledger lines below the staff: the stems reach the middle line.
        SlopeCase{"ledger lines reach the middle", {{1, 17}, {1, 17}}, false, 600, 600}),
    [](const testing::TestParamInfo<BeamSlopeTest::ParamType>& info) { return CaseText(info.param.name); });

// The beam and stems keep their thickness whatever the pens and the beam extension of the surface.
TEST_F(BeamGroupTest, BeamAndStemsAreShapesWhateverThePens) {
    for (const int pen : {1, 4}) {
        draw.PenWidth = int16_t(pen);
        draw.StemPenWidth = int16_t(2 * pen);
        eventDraw.BeamExtension = pen == 1 ? 10 : 0;
        surface.SetPenWidth(pen);
        Group({{1, 9}, {1, 9}});
        const QStringList calls = DrawGroup();
        EXPECT_EQ(calls.mid(2),
                  (QStringList{Stem(true, 1100, Y + 540, Y + 960), Stem(true, 1400, Y + 540, Y + 960),
                               Beam(true, 1100, Y + 960, 1400, Y + 960)}));
        EXPECT_TRUE(Starting(calls, QStringLiteral("line")).isEmpty());
        EXPECT_EQ(surface.PenWidth(), pen);
    }
}

// The second beam: a quarter space (30) inside the first, from the stem of `from` to that of `to`.
QString SecondBeam(bool down, int from, int to, int tip) {
    return Beam(down, from, tip, to, tip, kBeam + kBeamGap);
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
    EXPECT_EQ(calls.mid(n + n + 1), c.lines) << calls.join('\n').toStdString();
}

// A stub from the stem at x, `length` long to the right (negative: to the left).
QString Stub(bool down, int x, int length, int tip) {
    const int centre = StemCentre(x, down);
    const int from = length < 0 ? centre + length : centre;
    const int to = length < 0 ? centre : centre + length;
    const int toHeads = down ? -1 : 1;
    return FillCall(from - kStem / 2, tip + toHeads * (kBeam + kBeamGap), to + kStem / 2,
                    tip + toHeads * (2 * kBeam + kBeamGap));
}

// Flat beams: stems down at position 8 (tips at Y + 900), stems up at 12 (Y + 300). W = 150: stubs of 75.
INSTANTIATE_TEST_SUITE_P(
    Mixed, SecondBeamTest,
    ::testing::Values(
        // One shape over the run of sixteenths.
        SecondBeamCase{"two sixteenths share one", {{2, 8}, {2, 8}}, {SecondBeam(true, 1100, 1400, Y + 900)}},
        SecondBeamCase{
            "sixteenth sixteenth eighth", {{2, 8}, {2, 8}, {1, 8}}, {SecondBeam(true, 1100, 1400, Y + 900)}},
        SecondBeamCase{
            "four sixteenths", {{2, 8}, {2, 8}, {2, 8}, {2, 8}}, {SecondBeam(true, 1100, 2000, Y + 900)}},
        SecondBeamCase{
            "eighth then sixteenth: stub to the left", {{1, 8}, {2, 8}}, {Stub(true, 1400, -75, Y + 900)}},
        SecondBeamCase{
            "sixteenth then eighth: stub to the right", {{2, 8}, {1, 8}}, {Stub(true, 1100, 75, Y + 900)}},
        SecondBeamCase{"sixteenths stems up", {{2, 12}, {2, 12}}, {SecondBeam(false, 1100, 1400, Y + 300)}},
        SecondBeamCase{"eighths only", {{1, 8}, {1, 8}, {1, 8}}, {}}),
    [](const testing::TestParamInfo<SecondBeamTest::ParamType>& info) { return CaseText(info.param.name); });

TEST_F(BeamGroupTest, SecondBeamFollowsTheSlope) {
    Group({{2, 9}, {2, 8}}); // rising, slope -0.2, tips 960 and 900 below the top
    const QStringList calls = DrawGroup();
    EXPECT_EQ(calls[5], Beam(true, 1100, Y + 960, 1400, Y + 900, kBeam + kBeamGap));
}

// A flag hangs from the tip of the stem, on its right.
TEST_F(BeamGroupTest, LoneNotesKeepTheirFlags) {
    Group({{1, 12}});
    const int upLeft = 1100 + kBlackHead.width / 2 - kStem;
    EXPECT_EQ(DrawGroup(), (QStringList{HeadCall(QStringLiteral("RondPleinNorm"), kBlackHead, 1100, Y + 720),
                                        Stem(false, 1100, Y + 720, Y + 300),
                                        GlyphCall(QStringLiteral("CrNorm"), kFlagUp8, upLeft, Y + 300)}));
    Group({{2, 8}});
    const int downLeft = 1100 - kBlackHead.width / 2;
    EXPECT_EQ(DrawGroup(),
              (QStringList{HeadCall(QStringLiteral("RondPleinInv"), kBlackHead, 1100, Y + 480),
                           Stem(true, 1100, Y + 480, Y + 900),
                           GlyphCall(QStringLiteral("DblCrInv"), kFlagDown16, downLeft, Y + 900)}));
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
    EXPECT_TRUE(calls.contains(Beam(true, 1350, Y + 960, 1650, Y + 900))) << calls.join('\n').toStdString();
    EXPECT_TRUE(calls.contains(Beam(true, 1950, Y + 840, 2250, Y + 780)));
    EXPECT_EQ(Starting(calls, QStringLiteral("picture RondPleinInv")).size(), 4);
}

TEST_F(BeamGroupTest, SingleEighthBetweenQuartersHasItsFlag) {
    Put(2, Ev{.kind = 2, .pos = 12}, 1000);
    Put(3, Ev{.kind = 3, .pos = 12}, 1600);
    Put(4, Ev{.kind = 2, .pos = 12}, 1900);
    const QStringList calls = Draw(2, 4);
    EXPECT_TRUE(calls.contains(
        GlyphCall(QStringLiteral("CrNorm"), kFlagUp8, 1700 + kBlackHead.width / 2 - kStem, Y + 300)))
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
    EXPECT_TRUE(
        calls.contains(GlyphCall(QStringLiteral("CrInv"), kFlagDown8, 1850 - kBlackHead.width / 2, Y + 960)))
        << calls.join('\n').toStdString();
    EXPECT_TRUE(calls.contains(
        PictureCall(QStringLiteral("DmSoupir"), 2150 - kEighthRest.width / 2, Y + 600 + kEighthRest.top)));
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
