// The marks around a note: tablature holes and arrows, chromatic notation, effects, slurs, texts above.
#include "draw_event_fixture.h"
#include "render/bend_depth.h"
#include "support/case_name.h"
#include "support/recording_bend_depth.h"

#include <QPoint>

namespace {

constexpr int X = 1000;
constexpr int Y = kLine1;

QString TextCall(int x, int y, const QString& text, int size, const QString& style, const QString& color) {
    return QStringLiteral("text %1 %2 '%3' Arial %4 %5 c=%6")
        .arg(x)
        .arg(y)
        .arg(text)
        .arg(size)
        .arg(style, color);
}

// The lines of a breath arrow whose head is at (a + 80, y) (blow) or at its foot (draw).
QStringList Arrow(int breath, int x, int y, int shaftOffset, const QString& color) {
    const int a = x - 50;
    QStringList lines{LineCall(a + 80, y + shaftOffset, a + 80, y + 200, color)};
    if (breath == 1) {
        lines << LineCall(a + 80, y, a, y + 80, color) << LineCall(a + 80, y, a + 160, y + 80, color);
    } else {
        lines << LineCall(a + 80, y + 200, a, y + 120, color)
              << LineCall(a + 80, y + 200, a + 160, y + 120, color);
    }
    return lines;
}

class DrawMarksTest : public DrawEventTest {
protected:
    DrawMarksTest() {
        display.TabDigitColor = 0x00AA00;
        display.TabArrowColor = 0x0000FF;
        display.EffectColor = 0xFF0000;
        display.ChordTextColor = 0x808080;
    }
    // Lines other than the stem of a quarter note at position 10 (stem up at X + 160).
    QStringList MarkLines(const QStringList& calls) {
        QStringList out;
        for (const QString& call : Starting(calls, QStringLiteral("line"))) {
            if (!call.startsWith(QStringLiteral("line %1 ").arg(X + 160))) {
                out << call;
            }
        }
        return out;
    }
};

struct ArrowCase {
    int breath;
    bool drawn;
};

class DrawArrowTest : public DrawMarksTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(DrawArrowTest, ShaftUnderTheHoleNumber) {
    const ArrowCase c = GetParam();
    Put(2, Ev{.holes = QStringLiteral("4"), .breath = c.breath}, X);
    const QStringList expected =
        c.drawn ? Arrow(c.breath, X + 70, Y + 1500, 0, QStringLiteral("0000FF")) : QStringList{};
    EXPECT_EQ(MarkLines(Draw(2)), expected);
}

INSTANTIATE_TEST_SUITE_P(Breaths, DrawArrowTest,
                         ::testing::Values(ArrowCase{1, true}, ArrowCase{2, true}, ArrowCase{0, false},
                                           ArrowCase{3, false}),
                         [](const testing::TestParamInfo<DrawArrowTest::ParamType>& info) {
                             return "Breath" + CaseNumber(info.param.breath);
                         });

TEST_F(DrawMarksTest, BlowArrowPointsUpFromTheShaftAtXPlus100) {
    Put(2, Ev{.breath = 1}, X);
    EXPECT_EQ(MarkLines(Draw(2)), (QStringList{LineCall(1100, 3800, 1100, 4000, QStringLiteral("0000FF")),
                                               LineCall(1100, 3800, 1020, 3880, QStringLiteral("0000FF")),
                                               LineCall(1100, 3800, 1180, 3880, QStringLiteral("0000FF"))}));
}

struct HolesCase {
    QString holes;
    int x;
};

class DrawHolesTest : public DrawMarksTest, public ::testing::WithParamInterface<HolesCase> {};

TEST_P(DrawHolesTest, SingleDigitIsCentredUnderTheHead) {
    const HolesCase c = GetParam();
    Put(2, Ev{.holes = c.holes, .breath = 1}, X);
    EXPECT_EQ(
        Starting(Draw(2), QStringLiteral("text")),
        QStringList{TextCall(c.x, Y + 1200, c.holes, 10, QStringLiteral("-"), QStringLiteral("00AA00"))});
}

INSTANTIATE_TEST_SUITE_P(Holes, DrawHolesTest,
                         ::testing::Values(HolesCase{QStringLiteral("4"), X + 60},
                                           HolesCase{QStringLiteral("10"), X},
                                           HolesCase{QStringLiteral("3-4"), X}),
                         [](const testing::TestParamInfo<DrawHolesTest::ParamType>& info) {
                             return CaseName("Holes", info.index, info.param.holes);
                         });

TEST_F(DrawMarksTest, ChromaticDrawCirclesTheHoleAndDrawsNoArrow) {
    display.NotationType = 2;
    Put(2, Ev{.holes = QStringLiteral("4"), .breath = 2}, X);
    const QStringList calls = Draw(2);
    EXPECT_TRUE(MarkLines(calls).isEmpty()) << calls.join('\n').toStdString();
    EXPECT_EQ(Starting(calls, QStringLiteral("circle")),
              QStringList{
                  QStringLiteral("circle %1 %2 r=112 c=FF0000 a=-..- asp=- w=1").arg(X + 100).arg(Y + 1310)});
}

TEST_F(DrawMarksTest, ChromaticBlowShowsOnlyTheHoleNumber) {
    display.NotationType = 2;
    Put(2, Ev{.holes = QStringLiteral("4"), .breath = 1}, X);
    const QStringList calls = Draw(2);
    EXPECT_TRUE(MarkLines(calls).isEmpty());
    EXPECT_TRUE(Starting(calls, QStringLiteral("circle")).isEmpty());
    EXPECT_EQ(Starting(calls, QStringLiteral("text")).size(), 1);
}

struct EffectCase {
    int notation;
    int effect;
    QStringList lines;
    QStringList circles;
    QStringList pictures;
};

class DrawEffectTest : public DrawMarksTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(DrawEffectTest, EffectMarkOfTheNotation) {
    const EffectCase c = GetParam();
    display.NotationType = int16_t(c.notation);
    Put(2, Ev{.effect = c.effect}, X);
    const QStringList calls = Draw(2);
    EXPECT_EQ(MarkLines(calls), c.lines) << calls.join('\n').toStdString();
    EXPECT_EQ(Starting(calls, QStringLiteral("circle")), c.circles);
    QStringList pictures = Starting(calls, QStringLiteral("picture"));
    pictures.removeAll(HeadCall(QStringLiteral("RondPlein"), engraving::kBlackHead, X + 100, Y + 600));
    EXPECT_EQ(pictures, c.pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, DrawEffectTest,
    ::testing::Values(
        // A bend is marked after the holes (BendMarksTest), no longer circled.
        EffectCase{1, 1, {}, {}, {}},
        // In chromatic notation a bend is a small down arrow: shaft at X + 110 from Y + 1460 to Y + 1580.
        EffectCase{2, 1, Arrow(2, X + 80, Y + 1380, 80, QStringLiteral("0000FF")), {}, {}},
        EffectCase{1, 2, {}, {}, {PictureCall(QStringLiteral("Wah"), X + 40, Y + 1800)}},
        EffectCase{2, 2, {}, {}, {PictureCall(QStringLiteral("Wah"), X + 40, Y + 1800)}}),
    [](const testing::TestParamInfo<DrawEffectTest::ParamType>& info) {
        return "Notation" + CaseNumber(info.param.notation) + "_Effect" + CaseNumber(info.param.effect);
    });

TEST_F(DrawMarksTest, ChromaticBendArrowShaftCoordinates) {
    display.NotationType = 2;
    Put(2, Ev{.effect = 1}, X);
    EXPECT_TRUE(MarkLines(Draw(2)).contains(
        LineCall(X + 110, Y + 1460, X + 110, Y + 1580, QStringLiteral("0000FF"))));
}

TEST_F(DrawMarksTest, BendCircleLeavesTheEffectColourAsForeColour) {
    DrawBendCircle(scope, surface, X, Y);
    EXPECT_EQ(surface.ForeColor(), 0xFF0000);
}

TEST_F(DrawMarksTest, StemsKeepTheNoteColourAfterTheLastText) {
    Put(2, Ev{.effect = 1}, X);
    Put(3, Ev{.kind = 1, .pos = 8}, X + 600);
    // The (empty) hole text of record 2 comes after its bend circle and leaves the hole colour.
    const QStringList calls = Draw(2, 3);
    EXPECT_EQ(surface.ForeColor(), 0x00AA00);
    EXPECT_TRUE(calls.contains(StemCall(X + 700, Y + 480, Y + 900, true, engraving::kHalfHead.width)))
        << calls.join('\n').toStdString();
}

struct SlideCase {
    QString name;
    int nextPos; // 0: no next record
    int nextLine;
    int x2;
    int y2;
};

class DrawSlideTest : public DrawMarksTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(DrawSlideTest, SlideRunsTowardsTheNextHead) {
    const SlideCase c = GetParam();
    draw.StemPenWidth = 8;
    draw.PenWidth = 4;
    surface.SetPenWidth(4);
    Put(2, Ev{.kind = 0, .pos = 11, .effect = 3}, X);
    if (c.nextPos != 0) {
        Put(3, Ev{.kind = 0, .pos = c.nextPos}, c.nextLine == 1 ? X + 900 : 800, c.nextLine);
    }
    const QStringList lines = Starting(Draw(2), QStringLiteral("line"));
    EXPECT_EQ(lines, QStringList{LineCall(X + 200, Y + 660, c.x2, c.y2, QStringLiteral("000000"), 8)});
    EXPECT_EQ(surface.PenWidth(), 4);
}

INSTANTIATE_TEST_SUITE_P(
    Neighbours, DrawSlideTest,
    ::testing::Values(SlideCase{"rising at the end of the score", 0, 0, X + 700, Y + 560},
                      SlideCase{"down to the next head", 13, 1, X + 850, Y + 780},
                      SlideCase{"same height slants", 11, 1, X + 850, Y + 700},
                      SlideCase{"next head on the next line", 9, 2, X + 500, Y + 540}),
    [](const testing::TestParamInfo<DrawSlideTest::ParamType>& info) { return CaseText(info.param.name); });

TEST_F(DrawMarksTest, SlideInTheEditBoxStartsAtTheNoteBeingEntered) {
    DrawEffect(scope, surface, 3, 0, 0, 0, true, 9);
    EXPECT_EQ(surface.Calls(), QStringList{LineCall(200, 540, 500, 640)});
}

TEST_F(DrawMarksTest, WahInTheEditBoxStandsInTheBox) {
    display.FirstVisibleLine = 3;
    DrawEffect(scope, surface, 2, 0, 0, 0, true);
    EXPECT_EQ(surface.Calls(), QStringList{PictureCall(QStringLiteral("Wah"), 40, 1800)});
}

// The corners of a recorded filled shape.
std::vector<QPoint> Corners(const QString& fill) {
    std::vector<QPoint> corners;
    const QStringList parts = fill.split(QLatin1Char(' '));
    for (const QString& part : parts.mid(1)) {
        const QStringList xy = part.split(QLatin1Char(','));
        if (xy.size() == 2) {
            corners.emplace_back(xy[0].toInt(), xy[1].toInt());
        }
    }
    return corners;
}

struct TieCase {
    std::string name;
    int pos;
    bool above; // away from the stems: above the heads of stems going down
};

class TieTest : public DrawMarksTest, public ::testing::WithParamInterface<TieCase> {};

// One filled crescent from the right of the first head to the left of the second, bowing away from the stems.
TEST_P(TieTest, RunsFromHeadToHeadAwayFromTheStems) {
    const TieCase& c = GetParam();
    Put(2, Ev{.kind = 2, .pos = c.pos}, X);
    Put(3, Ev{.kind = 2, .pos = c.pos, .slur = true}, X + 600);
    const QStringList fills = Starting(Draw(3), QStringLiteral("fill")).filter(QStringLiteral("c=000000"));
    std::vector<QPoint> tie;
    for (const QString& fill : fills) {
        if (Corners(fill).size() > 4) {
            tie = Corners(fill);
        }
    }
    ASSERT_EQ(tie.size(), 26u) << fills.join('\n').toStdString();
    const int headY = Y + 60 * c.pos;
    const int halfHead = engraving::kBlackHead.width / 2;
    EXPECT_EQ(tie[0].x(), X + 100 + halfHead - 20) << "leaves the first head's right side";
    EXPECT_EQ(tie[12].x(), X + 700 - halfHead + 20) << "reaches the second head's left side";
    EXPECT_EQ(tie[0].y(), tie[12].y());
    const int side = c.above ? -1 : 1;
    EXPECT_EQ(tie[0].y(), headY + side * (engraving::kBlackHead.height / 2 + 20));
    EXPECT_EQ((tie[6].y() - tie[0].y()) * side, 75) << "bows away from the heads";
    EXPECT_EQ(std::abs(tie[6].y() - tie[19].y()), engraving::kTieMiddle);
}

INSTANTIATE_TEST_SUITE_P(Sides, TieTest,
                         ::testing::Values(TieCase{"StemsDownTieAbove", 8, true},
                                           TieCase{"StemsUpTieBelow", 12, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(DrawMarksTest, TieAcrossALineBreakIsTwoHalves) {
    Put(2, Ev{.kind = 0, .pos = 11}, 5000, 1);
    Put(3, Ev{.kind = 0, .pos = 11, .slur = true}, 800, 2);
    QStringList ties;
    for (const QString& fill : Starting(Draw(3), QStringLiteral("fill"))) {
        if (Corners(fill).size() > 4) {
            ties << fill;
        }
    }
    ASSERT_EQ(ties.size(), 2);
    const int halfHead = engraving::kBlackHead.width / 2;
    EXPECT_EQ(Corners(ties[0])[0], QPoint(5100 + halfHead - 20, kLine1 + 660 + 85)) << "from the first head";
    EXPECT_EQ(Corners(ties[1])[12], QPoint(900 - halfHead + 20, kLine2 + 660 + 85)) << "to the second";
}

TEST_F(DrawMarksTest, SlurredNoteShowsItsTieButNoTablatureNorBend) {
    Put(2, Ev{.kind = 0, .pos = 11, .holes = QStringLiteral("4"), .breath = 1}, X);
    Put(3, Ev{.kind = 0, .pos = 11, .holes = QStringLiteral("4"), .breath = 1, .effect = 1, .slur = true},
        X + 1000);
    Draw(2);
    const QStringList calls = Draw(3);
    EXPECT_TRUE(Starting(calls, QStringLiteral("line")).isEmpty()) << calls.join('\n').toStdString();
    EXPECT_TRUE(Starting(calls, QStringLiteral("circle")).isEmpty()) << "no bend circle";
    EXPECT_EQ(Starting(calls, QStringLiteral("fill")).size(), 1) << "the tie";
    EXPECT_EQ(Starting(calls, QStringLiteral("text")),
              QStringList{TextCall(X + 1060, Y + 1200, QString(), 10, QStringLiteral("-"),
                                   QStringLiteral("00AA00"))});
}

struct BendMarksCase {
    const char* name;
    int depth;
    QString holes;
    QString marks;
    int marksX; // the holes' place and width on the recording surface (100 a character)
};

class BendMarksTest : public DrawMarksTest, public ::testing::WithParamInterface<BendMarksCase> {};

// A bend is written as players write it: the holes, then one mark a semitone in the effect colour, and
// no circle.
TEST_P(BendMarksTest, TheHolesCarryOneMarkASemitone) {
    const BendMarksCase c = GetParam();
    const RecordingBendDepth depths(c.depth);
    draw.Bends = &depths;
    Put(2, Ev{.holes = c.holes, .breath = 2, .effect = 1}, X);
    const QStringList calls = Draw(2);
    EXPECT_TRUE(Starting(calls, QStringLiteral("circle")).isEmpty()) << calls.join('\n').toStdString();
    const QStringList texts = Starting(calls, QStringLiteral("text"));
    EXPECT_TRUE(texts.contains(
        TextCall(c.marksX, Y + 1200, c.marks, 10, QStringLiteral("-"), QStringLiteral("FF0000"))))
        << texts.join('\n').toStdString();
    EXPECT_EQ(depths.asked, QStringList{c.holes + QStringLiteral(" 2 71")});
}

INSTANTIATE_TEST_SUITE_P(
    Depths, BendMarksTest,
    ::testing::Values(BendMarksCase{"HalfStep", 1, QStringLiteral("3"), "'", X + 160},
                      BendMarksCase{"WholeStep", 2, QStringLiteral("3"), "''", X + 160},
                      BendMarksCase{"StepAndAHalf", 3, QStringLiteral("3"), "'''", X + 160},
                      BendMarksCase{"TwoDigitHole", 2, QStringLiteral("10"), "''", X + 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawMarksTest, TheBendIsMeasuredFromTheNoteWithTheAccidentalsInForce) {
    const RecordingBendDepth depths(1);
    draw.Bends = &depths;
    Put(2, Ev{.holes = QStringLiteral("3"), .breath = 2, .effect = 1}, X);
    layout.FlatInEffect[2][KeyLetterIndex(10, 2)] = true;
    Draw(2);
    EXPECT_EQ(depths.asked, QStringList{QStringLiteral("3 2 70")}) << "B flat";
}

TEST_F(DrawMarksTest, WithoutAModelEveryBendIsAHalfStep) {
    Put(2, Ev{.holes = QStringLiteral("4"), .breath = 2, .effect = 1}, X);
    EXPECT_TRUE(Starting(Draw(2), QStringLiteral("text"))
                    .contains(TextCall(X + 160, Y + 1200, QStringLiteral("'"), 10, QStringLiteral("-"),
                                       QStringLiteral("FF0000"))));
}

TEST_F(DrawMarksTest, ChromaticNotationKeepsItsBendArrowAndNoMarks) {
    display.NotationType = 2;
    Put(2, Ev{.holes = QStringLiteral("4"), .breath = 1, .effect = 1}, X);
    const QStringList calls = Draw(2);
    EXPECT_EQ(Starting(calls, QStringLiteral("text")).size(), 1) << calls.join('\n').toStdString();
    EXPECT_FALSE(MarkLines(calls).isEmpty()) << "the small arrow";
}

struct AboveCase {
    QString chord;
    QString text;
    QString chordShown; // empty: no chord name
    int textRow;        // below the line top; 0: no text
};

class DrawTextAboveTest : public DrawMarksTest, public ::testing::WithParamInterface<AboveCase> {};

// The chord name in italics in its colour above the staff; the text upright in the note colour, above the
// chord when there is one: two things, not one string.
TEST_P(DrawTextAboveTest, ChordAndTextAreDrawnApart) {
    const AboveCase c = GetParam();
    Put(2, Ev{.kind = 0, .pos = 11, .text = c.text, .chord = c.chord, .slur = false}, X);
    QStringList above;
    for (const QString& call : Starting(Draw(2), QStringLiteral("text"))) {
        if (!call.contains(QStringLiteral("''"))) {
            above << call;
        }
    }
    QStringList expected;
    if (!c.chordShown.isEmpty()) {
        expected << TextCall(X + 50, Y - 200, c.chordShown, 10, QStringLiteral("i"),
                             QStringLiteral("808080"));
    }
    if (c.textRow != 0) {
        expected << TextCall(X + 50, Y + c.textRow, c.text, 10, QStringLiteral("-"),
                             QStringLiteral("000000"));
    }
    EXPECT_EQ(above, expected);
}

INSTANTIATE_TEST_SUITE_P(ChordsAndTexts, DrawTextAboveTest,
                         ::testing::Values(AboveCase{QString(), QString(), QString(), 0},
                                           AboveCase{QString(), QStringLiteral("Refrain"), QString(), -200},
                                           AboveCase{QStringLiteral("C%30%34%37%30%%%"),
                                                     QStringLiteral("Intro"), QStringLiteral("C"), -420},
                                           AboveCase{QStringLiteral("Am%33%36%40%%%%"), QString(),
                                                     QStringLiteral("Am"), 0}),
                         [](const testing::TestParamInfo<DrawTextAboveTest::ParamType>& info) {
                             return CaseName("Chord", info.index, info.param.chord) +
                                    (info.param.text.isEmpty() ? "" : "_Text_" + CaseText(info.param.text));
                         });

TEST_F(DrawMarksTest, ChordWithoutSeparatorIsLeftOutAndJournalled) {
    Put(2, Ev{.kind = 0, .pos = 11, .text = QStringLiteral("Fin"), .chord = QStringLiteral("C")}, X);
    const QStringList calls = Draw(2);
    EXPECT_TRUE(calls.contains(
        TextCall(X + 50, Y - 200, QStringLiteral("Fin"), 10, QStringLiteral("-"), QStringLiteral("000000"))));
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral("ExtractAccord(2, 0). Cause inconnu.")));
}

TEST_F(DrawMarksTest, ShortRecordReadsNoChordOrSlurLeftByTheRecordBefore) {
    Put(2, Ev{.kind = 0, .pos = 11, .chord = QStringLiteral("G%31%35%38%%%%"), .slur = true}, X);
    score.Partition[3] = QStringLiteral("0¤11¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤"); // the 11 fields of a new slot
    layout.EventPlace[3] = {X + 1000, 1};
    Draw(2);
    const QStringList calls = Draw(3);
    EXPECT_TRUE(Starting(calls, QStringLiteral("circle")).isEmpty()) << calls.join('\n').toStdString();
    for (const QString& call : Starting(calls, QStringLiteral("text"))) {
        EXPECT_FALSE(call.contains(QStringLiteral("G  "))) << call.toStdString();
    }
}

TEST_F(DrawMarksTest, SignatureSetsTheTimeSignatureAndDrawsItsFigures) {
    score.Partition[1] = QStringLiteral("10¤3¤8¤0000001¤¤¤¤¤¤2¤0¤¤¤¤¤¤");
    layout.EventPlace[1] = {800, 1};
    score.TimeSigBeats = 4;
    score.TimeSigUnit = 4;
    const QStringList calls = Draw(1);
    EXPECT_EQ(score.TimeSigBeats, 3);
    EXPECT_EQ(score.TimeSigUnit, 8);
    EXPECT_EQ(Starting(calls, QStringLiteral("picture")),
              (QStringList{PictureCall(QStringLiteral("Signature3"), 800, Y + 370),
                           PictureCall(QStringLiteral("Signature8"), 800, Y + 610)}));
    // No hole number, no arrow (the key digits are no breath), no effect.
    EXPECT_TRUE(Starting(calls, QStringLiteral("line")).isEmpty()) << calls.join('\n').toStdString();
    for (const QString& call : Starting(calls, QStringLiteral("text"))) {
        EXPECT_TRUE(call.contains(QStringLiteral("''"))) << call.toStdString();
    }
}

TEST_F(DrawMarksTest, SignatureOutsideTheFiguresStillSetsTheTimeSignature) {
    score.Partition[1] = QStringLiteral("10¤17¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤");
    layout.EventPlace[1] = {800, 1};
    const QStringList calls = Draw(1);
    EXPECT_EQ(score.TimeSigBeats, 17);
    EXPECT_EQ(score.TimeSigUnit, 0);
    EXPECT_TRUE(Starting(calls, QStringLiteral("picture")).isEmpty());
}

TEST_F(DrawMarksTest, SignatureBarLineIsDrawnBeforeTheFirstEvent) {
    QStringList fields(16);
    fields[0] = QStringLiteral("10");
    fields[1] = fields[2] = QStringLiteral("4");
    fields[10] = QStringLiteral("2");
    score.Partition[1] = fields.join(QChar(kFieldSeparator)) + QChar(kFieldSeparator);
    layout.EventPlace[1] = {800, 1};
    PutBar(2, 1250, 1, 1);
    const QStringList calls = Draw(1);
    // The thick stroke of the start of phrase.
    const int left = 1250 - 10 - engraving::kThickBar / 2;
    EXPECT_TRUE(calls.contains(FillCall(left, Y + 360 - engraving::kStaffLine / 2,
                                        left + engraving::kThickBar, Y + 840 + engraving::kStaffLine / 2)))
        << calls.join('\n').toStdString();
    EXPECT_EQ(draw.StaffEndX, 1250);
}

} // namespace
