// The marks around a note: tablature holes and arrows, chromatic notation, effects, slurs, texts above.
#include "draw_event_fixture.h"
#include "support/case_name.h"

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
    pictures.removeAll(PictureCall(QStringLiteral("RondPlein"), X + 25, Y + 555));
    EXPECT_EQ(pictures, c.pictures);
}

const QString kBendCircle =
    QStringLiteral("circle %1 %2 r=112 c=FF0000 a=-..- asp=- w=1").arg(X + 100).arg(Y + 1310);

INSTANTIATE_TEST_SUITE_P(
    Effects, DrawEffectTest,
    ::testing::Values(
        EffectCase{1, 1, {}, {kBendCircle}, {}},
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
    EXPECT_TRUE(calls.contains(LineCall(X + 600 + 30, Y + 480, X + 600 + 30, Y + 810)))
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

TEST_F(DrawMarksTest, SlurredNoteShowsItsSlurButNoTablatureNorBend) {
    Put(2, Ev{.kind = 0, .pos = 11, .holes = QStringLiteral("4"), .breath = 1}, X);
    Put(3, Ev{.kind = 0, .pos = 11, .holes = QStringLiteral("4"), .breath = 1, .effect = 1, .slur = true},
        X + 1000);
    Draw(2);
    const QStringList calls = Draw(3);
    EXPECT_TRUE(Starting(calls, QStringLiteral("line")).isEmpty()) << calls.join('\n').toStdString();
    // r = 1000 / 2 - 140 = 360; centre 360 + 240 right of the previous slot, 40 below the head.
    EXPECT_EQ(Starting(calls, QStringLiteral("circle")),
              QStringList{QStringLiteral("circle %1 %2 r=360 c=000000 a=3.1400..6.2800 asp=0.2083 w=1")
                              .arg(X + 600)
                              .arg(Y + 660 + 40)});
    EXPECT_EQ(Starting(calls, QStringLiteral("text")),
              QStringList{TextCall(X + 1060, Y + 1200, QString(), 10, QStringLiteral("-"),
                                   QStringLiteral("00AA00"))});
}

TEST_F(DrawMarksTest, SlurToCloseNoteKeepsItsSmallestRadius) {
    Put(2, Ev{.kind = 0, .pos = 11}, X);
    Put(3, Ev{.kind = 0, .pos = 8, .slur = true}, X + 300);
    // r = 150 / 2 - 140 < 100: radius 100, centre 100 further left.
    DrawSlur(scope, surface, 2, 3, 480);
    EXPECT_EQ(surface.Calls(),
              QStringList{QStringLiteral("circle %1 %2 r=100 c=000000 a=3.1400..6.2800 asp=0.7500 w=1")
                              .arg(X + 240)
                              .arg(Y + 520)});
}

TEST_F(DrawMarksTest, SlurFromTheLastNoteOfTheLineAboveStaysOnThatLine) {
    Put(2, Ev{.kind = 0, .pos = 11}, 5000, 1);
    Put(3, Ev{.kind = 0, .pos = 11, .slur = true}, 800, 2);
    const QStringList circles = Starting(Draw(3), QStringLiteral("circle"));
    ASSERT_EQ(circles.size(), 1);
    EXPECT_TRUE(circles[0].startsWith(QStringLiteral("circle 5240 %1 r=100").arg(kLine1 + 660 + 40)))
        << circles[0].toStdString();
}

struct AboveCase {
    QString chord;
    QString text;
    QString shown; // empty: nothing above
};

class DrawTextAboveTest : public DrawMarksTest, public ::testing::WithParamInterface<AboveCase> {};

TEST_P(DrawTextAboveTest, ChordThenTextInItalics) {
    const AboveCase c = GetParam();
    Put(2, Ev{.kind = 0, .pos = 11, .text = c.text, .chord = c.chord, .slur = false}, X);
    QStringList above;
    for (const QString& call : Starting(Draw(2), QStringLiteral("text"))) {
        if (call.contains(QStringLiteral(" i c="))) {
            above << call;
        }
    }
    const QStringList expected = c.shown.isEmpty()
                                     ? QStringList{}
                                     : QStringList{TextCall(X + 50, Y - 200, c.shown, 10, QStringLiteral("i"),
                                                            QStringLiteral("808080"))};
    EXPECT_EQ(above, expected);
}

INSTANTIATE_TEST_SUITE_P(
    ChordsAndTexts, DrawTextAboveTest,
    ::testing::Values(AboveCase{QString(), QString(), QString()},
                      AboveCase{QString(), QStringLiteral("Refrain"), QStringLiteral("Refrain")},
                      AboveCase{QStringLiteral("C%30%34%37%30%%%"), QStringLiteral("Intro"),
                                QStringLiteral("C  Intro")},
                      AboveCase{QStringLiteral("Am%33%36%40%%%%"), QString(), QStringLiteral("Am  ")}),
    [](const testing::TestParamInfo<DrawTextAboveTest::ParamType>& info) {
        return CaseName("Chord", info.index, info.param.chord) +
               (info.param.text.isEmpty() ? "" : "_Text_" + CaseText(info.param.text));
    });

TEST_F(DrawMarksTest, ChordWithoutSeparatorIsLeftOutAndJournalled) {
    Put(2, Ev{.kind = 0, .pos = 11, .text = QStringLiteral("Fin"), .chord = QStringLiteral("C")}, X);
    const QStringList calls = Draw(2);
    EXPECT_TRUE(calls.contains(
        TextCall(X + 50, Y - 200, QStringLiteral("Fin"), 10, QStringLiteral("i"), QStringLiteral("808080"))));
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
    EXPECT_TRUE(calls.contains(LineCall(1250 - 27, Y + 840, 1250 - 27, Y + 360)))
        << calls.join('\n').toStdString();
    EXPECT_EQ(draw.StaffEndX, 1250);
}

} // namespace
