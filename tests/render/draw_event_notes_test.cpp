// The notes of the score: heads, stems by position, ledger lines, dots, accidentals and rests.
#include "draw_event_fixture.h"
#include "support/case_name.h"

namespace {

constexpr int X = 1000;

using namespace engraving;

struct StemCase {
    int kind;
    int pos;
    QString head;
    int stemLeft; // 0: no stem
    int stemTip;
};

class DrawStemTest : public DrawEventTest, public ::testing::WithParamInterface<StemCase> {};

TEST_P(DrawStemTest, HeadAndStemStandWhereThePositionSays) {
    const StemCase c = GetParam();
    draw.PenWidth = 4;
    draw.StemPenWidth = 8;
    surface.SetPenWidth(4);
    surface.SetForeColor(0x123456); // a colour a text left: the stems keep the note colour
    Put(2, Ev{.kind = c.kind, .pos = c.pos}, X);
    const QStringList calls = Draw(2);

    const int headY = kLine1 + 60 * c.pos;
    const GlyphBox& box = c.kind == 0 ? kWholeHead : (c.kind == 1 ? kHalfHead : kBlackHead);
    EXPECT_TRUE(calls.contains(HeadCall(c.head, box, X + 100, headY))) << calls.join('\n').toStdString();
    const QStringList stems = Starting(calls, QStringLiteral("fill"));
    if (c.stemLeft != 0) {
        // One band of the stem's thickness, whatever the pens, three and a half spaces long.
        ASSERT_EQ(stems.size(), 1) << calls.join('\n').toStdString();
        EXPECT_EQ(stems[0], FillCall(c.stemLeft, headY, c.stemLeft + kStem, c.stemTip));
        EXPECT_EQ(std::abs(c.stemTip - headY), kStemLength);
    } else {
        EXPECT_TRUE(stems.isEmpty());
    }
    EXPECT_EQ(surface.PenWidth(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndPositions, DrawStemTest,
    ::testing::Values(
        // The quarter at 12 has its stem up at the right edge of the head; at 8 down at its left edge.
        StemCase{2, 12, QStringLiteral("RondPlein"), X + 100 + 78 - kStem, kLine1 + 720 - 420},
        StemCase{2, 8, QStringLiteral("RondPlein"), X + 100 - 78, kLine1 + 480 + 420},
        // The middle line takes a stem up.
        StemCase{2, 10, QStringLiteral("RondPlein"), X + 100 + 78 - kStem, kLine1 + 600 - 420},
        StemCase{2, 9, QStringLiteral("RondPlein"), X + 100 - 78, kLine1 + 540 + 420},
        StemCase{1, 12, QStringLiteral("RondVideNorm"), X + 100 + 82 - kStem, kLine1 + 720 - 420},
        StemCase{1, 8, QStringLiteral("RondVideInv"), X + 100 - 82, kLine1 + 480 + 420},
        StemCase{0, 8, QStringLiteral("RondVide"), 0, 0}),
    [](const testing::TestParamInfo<DrawStemTest::ParamType>& info) {
        return "Kind" + CaseNumber(info.param.kind) + "_Position" + CaseNumber(info.param.pos);
    });

TEST_F(DrawEventTest, WholeNoteHasNoStem) {
    Put(2, Ev{.kind = 0, .pos = 8}, X);
    const QStringList calls = Draw(2);
    EXPECT_TRUE(Starting(calls, QStringLiteral("fill")).isEmpty()) << calls.join('\n').toStdString();
}

TEST_F(DrawEventTest, GraceNoteIsOnePictureAboveItsHead) {
    Put(2, Ev{.kind = 5, .pos = 9}, X);
    const QStringList pictures = Starting(Draw(2), QStringLiteral("picture"));
    EXPECT_EQ(pictures, QStringList{PictureCall(QStringLiteral("Appogiature"), X + 100, kLine1 + 540 - 190)});
}

struct LedgerCase {
    int pos;
    std::vector<int> offsets;
};

class DrawLedgerTest : public DrawEventTest, public ::testing::WithParamInterface<LedgerCase> {};

TEST_P(DrawLedgerTest, AtMostTwoAboveAndTwoBelow) {
    const LedgerCase c = GetParam();
    Put(2, Ev{.kind = 0, .pos = c.pos}, X); // a whole note has no stem to mix with the ledger lines
    QStringList expected;
    // Each ledger line reaches past both sides of the head and is thicker than a staff line.
    const int half = kWholeHead.width / 2 + kLedgerReach;
    for (int offset : c.offsets) {
        const int y = kLine1 + offset;
        expected << FillCall(X + 100 - half, y - kLedgerLine / 2, X + 100 + half,
                             y + kLedgerLine - kLedgerLine / 2);
    }
    EXPECT_EQ(Starting(Draw(2), QStringLiteral("fill")), expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, DrawLedgerTest,
                         ::testing::Values(LedgerCase{1, {120, 240}}, LedgerCase{2, {120, 240}},
                                           LedgerCase{3, {240}}, LedgerCase{4, {240}}, LedgerCase{5, {}},
                                           LedgerCase{10, {}}, LedgerCase{15, {}}, LedgerCase{16, {960}},
                                           LedgerCase{17, {960}}, LedgerCase{18, {960, 1080}}),
                         [](const testing::TestParamInfo<DrawLedgerTest::ParamType>& info) {
                             return "Position" + CaseNumber(info.param.pos);
                         });

TEST_F(DrawEventTest, RestHasNoLedgerLines) {
    Put(2, Ev{.kind = 2, .pos = 2, .rest = true}, X);
    EXPECT_TRUE(Starting(Draw(2), QStringLiteral("fill")).isEmpty());
}

struct DotCase {
    int pos;
    int dotY; // below the line top
};

class DrawDotTest : public DrawEventTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(DrawDotTest, DotSitsInTheSpaceRightOfTheHead) {
    const DotCase c = GetParam();
    Put(2, Ev{.kind = 0, .pos = c.pos, .dotted = true}, X);
    EXPECT_EQ(Starting(Draw(2), QStringLiteral("circle")), QStringList{DotCall(X + 250, kLine1 + c.dotY)});
}

// On a space the dot stands at the head's height; on a line it drops into the space below.
INSTANTIATE_TEST_SUITE_P(LinesAndSpaces, DrawDotTest,
                         ::testing::Values(DotCase{11, 660}, DotCase{12, 770}, DotCase{7, 420},
                                           DotCase{6, 410}),
                         [](const testing::TestParamInfo<DrawDotTest::ParamType>& info) {
                             return "Position" + CaseNumber(info.param.pos);
                         });

struct AccidentalCase {
    int acc;
    QString picture;
    GlyphBox box;
};

class DrawAccidentalTest : public DrawEventTest, public ::testing::WithParamInterface<AccidentalCase> {};

TEST_P(DrawAccidentalTest, SignStandsLeftOfTheSlot) {
    const AccidentalCase c = GetParam();
    for (bool rest : {false, true}) {
        Put(2, Ev{.kind = 2, .pos = 11, .acc = c.acc, .rest = rest}, X);
        const QStringList calls = Draw(2);
        EXPECT_TRUE(
            calls.contains(PictureCall(c.picture, X - 80 + 60 - c.box.width, kLine1 + 660 + c.box.top)))
            << "rest " << rest << "\n"
            << calls.join('\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Signs, DrawAccidentalTest,
                         ::testing::Values(AccidentalCase{1, QStringLiteral("Dièse"), kSharp},
                                           AccidentalCase{2, QStringLiteral("Bémol"), kFlat},
                                           AccidentalCase{3, QStringLiteral("Bécar"), kNatural}),
                         [](const testing::TestParamInfo<DrawAccidentalTest::ParamType>& info) {
                             return "Accidental" + CaseNumber(info.param.acc) + "_" +
                                    CaseText(info.param.picture);
                         });

TEST_F(DrawEventTest, KeyAndEarlierSignsDrawNoSignOnALaterNote) {
    // F is sharp in the key and the bar already holds a sharp F: only the record's own sign is drawn.
    score.KeySharps[1] = true;
    Put(2, Ev{.kind = 2, .pos = 6, .acc = 1}, X);
    Put(3, Ev{.kind = 2, .pos = 6}, X + 600);
    const QStringList calls = Draw(2, 3);
    EXPECT_EQ(Starting(calls, QStringLiteral("picture Dièse")),
              QStringList{PictureCall(QStringLiteral("Dièse"), X - 80 + 60 - kSharp.width,
                                      kLine1 + 360 + kSharp.top)});
}

struct RestCase {
    int kind;
    QStringList calls;
};

// A whole or half rest: one block half a space thick.
QStringList RestBlock(int x, int top) {
    return {FillCall(x - 90, top, x + 90, top + 60)};
}

QStringList RestGlyph(const QString& name, const GlyphBox& box, int x) {
    return {PictureCall(name, x - box.width / 2, kLine1 + kMiddleLine + box.top)};
}

class DrawRestTest : public DrawEventTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(DrawRestTest, EachRestKindInTheScore) {
    const RestCase c = GetParam();
    // Holes, breath, effect and dot-free: a rest shows none of its tablature.
    Put(2,
        Ev{.kind = c.kind, .pos = 15, .holes = QStringLiteral("4"), .breath = 1, .rest = true, .effect = 2},
        X);
    EXPECT_EQ(Draw(2), c.calls);
}

// BeatWidth 150: the whole rest stands 750 right of its head centre, hanging from the fourth line; the half
// rest sits on the middle line at its beat; the others are set on the middle line.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DrawRestTest,
    ::testing::Values(RestCase{0, RestBlock(X + 100 + 750, kLine1 + 480)},
                      RestCase{1, RestBlock(X + 100, kLine1 + 540)},
                      RestCase{2, RestGlyph(QStringLiteral("Soupir"), kQuarterRest, X + 100)},
                      RestCase{3, RestGlyph(QStringLiteral("DmSoupir"), kEighthRest, X + 100)},
                      RestCase{4, RestGlyph(QStringLiteral("QuartSoupir"), kSixteenthRest, X + 100)},
                      RestCase{5, {}}),
    [](const testing::TestParamInfo<DrawRestTest::ParamType>& info) {
        return "Kind" + CaseNumber(info.param.kind);
    });

TEST_F(DrawEventTest, LongRestsStandAtTheSlotInTheEditBox) {
    DrawRest(scope, surface, 100, 0, 0, true);
    EXPECT_EQ(surface.Calls(), RestBlock(100, 480));
    surface.ClearCalls();
    DrawRest(scope, surface, 100, 0, 1, true);
    EXPECT_EQ(surface.Calls(), RestBlock(100, 540));
}

TEST_F(DrawEventTest, RestMovesWithTheBeatWidth) {
    score.BeatWidth = 200;
    Put(2, Ev{.kind = 0, .rest = true}, X);
    EXPECT_EQ(Draw(2), RestBlock(X + 100 + 1000, kLine1 + 480));
}

TEST_F(DrawEventTest, EmptyRecordDrawsNothing) {
    layout.EventPlace[2].X = X;
    layout.EventPlace[2].Line = 1;
    EXPECT_TRUE(Draw(2).isEmpty());
}

TEST_F(DrawEventTest, KindOutsideTheTableDrawsOnlyItsMarks) {
    Put(2, Ev{.kind = 7, .pos = 18, .holes = QStringLiteral("4"), .acc = 1}, X);
    const QStringList calls = Draw(2);
    EXPECT_TRUE(Starting(calls, QStringLiteral("fill")).isEmpty()) << calls.join('\n').toStdString();
    EXPECT_EQ(Starting(calls, QStringLiteral("picture")),
              QStringList{PictureCall(QStringLiteral("Dièse"), X - 80 + 60 - kSharp.width,
                                      kLine1 + 1080 + kSharp.top)});
    EXPECT_EQ(Starting(calls, QStringLiteral("text")).size(), 1);
}

} // namespace
