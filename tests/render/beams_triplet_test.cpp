// The triplet groups: the "3" over three records, its bracket over unbeamed notes, and how groups end.
#include "draw_event_fixture.h"

#include "render/layout.h"
#include "support/case_name.h"

namespace {

constexpr int Y = kLine1;

QString Three(int x, int y) {
    return QStringLiteral("text %1 %2 '3' Arial 8 bi c=000000").arg(x).arg(y);
}

// The bracket at height y with a gap for the figure and hooks `hook` long towards the notes.
QStringList Bracket(int left, int centre, int right, int y, int hook) {
    return {LineCall(left, y, centre - 80, y), LineCall(centre + 80, y, right, y),
            LineCall(left, y, left, y + hook), LineCall(right, y, right, y + hook)};
}

// The calls from the "3" on, and the "3" texts alone.
QStringList FromThree(const QStringList& calls) {
    for (qsizetype k = 0; k < calls.size(); ++k) {
        if (calls[k].contains(QStringLiteral("'3'"))) {
            return calls.mid(k);
        }
    }
    return {};
}

struct TripletCase {
    QString name;
    int kind;
    int pos;
    int centre;    // between the first and last stems
    int figureTop; // below the line top: just past the beam or the stem tips, on the stem side
    bool bracket;
    int hook; // towards the notes
};

class TripletMarkTest : public DrawEventTest, public ::testing::WithParamInterface<TripletCase> {};

TEST_P(TripletMarkTest, ThreeRecordsGetTheirFigure) {
    const TripletCase c = GetParam();
    const int spacing = c.kind == 3 ? 300 : 600;
    for (int i = 2; i <= 4; ++i) {
        Put(i, Ev{.kind = c.kind, .pos = c.pos, .triplet = true}, 1000 + spacing * (i - 2));
    }
    const QStringList calls = Draw(2, 4);
    const QStringList mark = FromThree(calls);
    ASSERT_FALSE(mark.isEmpty()) << calls.join('\n').toStdString();
    EXPECT_EQ(mark[0], Three(c.centre - 45, Y + c.figureTop));
    if (c.bracket) {
        EXPECT_EQ(mark.mid(1, 4),
                  Bracket(1000, c.centre, 1000 + 2 * spacing + 200, Y + c.figureTop + 95, c.hook));
    } else {
        // Beamed notes: the group of three is drawn right after the figure, heads first.
        ASSERT_GT(mark.size(), 1);
        EXPECT_TRUE(mark[1].startsWith(QStringLiteral("picture RondPlein"))) << mark.join('\n').toStdString();
        EXPECT_EQ(Starting(mark, QStringLiteral("picture RondPlein")).size(), 3);
    }
    EXPECT_EQ(eventDraw.TripletCount, 0);
    EXPECT_EQ(eventDraw.TripletTop, 0);
    EXPECT_EQ(eventDraw.BeamCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TripletMarkTest,
    ::testing::Values(
        // Stems up at 12 reach 720 - 420 = 300: the figure (190 high) ends 40 above that.
        TripletCase{"quarters stems up", 2, 12, 1771, 70, true, 60},
        // Stems down at 8 reach 900: the figure starts 40 below, on the stem side.
        TripletCase{"quarters stems down", 2, 8, 1629, 940, true, -60},
        // From the ledger lines above the stems reach the middle line and past it.
        TripletCase{"quarters high", 2, 4, 1629, 700, true, -60},
        // Beamed: just past the beam, below it with stems down and above it with stems up; no bracket.
        TripletCase{"eighths", 3, 9, 1329, 1000, false, 0},
        TripletCase{"eighths stems up", 3, 13, 1471, 130, false, 0},
        TripletCase{"halves", 1, 11, 1771, 10, true, 60}),
    [](const testing::TestParamInfo<TripletMarkTest::ParamType>& info) { return CaseText(info.param.name); });

TEST_F(DrawEventTest, PlainRecordEndsAnUnfinishedTriplet) {
    Put(2, Ev{.kind = 2, .pos = 8, .triplet = true}, 1000);
    Put(3, Ev{.kind = 2, .pos = 8, .triplet = true}, 1400);
    Put(4, Ev{.kind = 2, .pos = 8}, 1800);
    const QStringList mark = FromThree(Draw(2, 4));
    ASSERT_GE(mark.size(), 5);
    EXPECT_EQ(mark[0], Three(1229 - 45, Y + 940));
    EXPECT_EQ(mark.mid(1, 4), Bracket(1000, 1229, 1600, Y + 1035, -60));
}

TEST_F(DrawEventTest, BarLineEndsAnUnfinishedTriplet) {
    Put(2, Ev{.kind = 2, .pos = 8, .triplet = true}, 1000);
    Put(3, Ev{.kind = 2, .pos = 8, .triplet = true}, 1400);
    PutBar(4, 1900, 1, 1);
    Draw(2, 3);
    EXPECT_EQ(eventDraw.TripletCount, 0);
    EXPECT_FALSE(FromThree(surface.Calls()).isEmpty());
}

TEST_F(DrawEventTest, FourthTripletStartsANewGroup) {
    for (int i = 2; i <= 5; ++i) {
        Put(i, Ev{.kind = 3, .pos = 9, .triplet = true}, 1000 + 300 * (i - 2));
    }
    const QStringList calls = Draw(2, 5);
    EXPECT_EQ(Starting(calls, QStringLiteral("text")).filter(QStringLiteral("'3'")).size(), 1);
    EXPECT_EQ(Starting(calls, QStringLiteral("picture RondPleinInv")).size(), 3);
    EXPECT_EQ(eventDraw.TripletCount, 1);
    EXPECT_EQ(eventDraw.TripletList[1], 5);
    EXPECT_EQ(eventDraw.BeamCount, 1);
}

TEST_F(DrawEventTest, TripletAfterPlainEighthsStartsItsOwnBeamGroup) {
    Put(2, Ev{.kind = 3, .pos = 9}, 1000);
    Put(3, Ev{.kind = 3, .pos = 9}, 1300);
    Put(4, Ev{.kind = 3, .pos = 9, .triplet = true}, 1600);
    Draw(2, 4);
    EXPECT_EQ(eventDraw.BeamCount, 1);
    EXPECT_EQ(eventDraw.BeamX[1], 1700);
    // A beam start inside a triplet run does not cut it.
    layout.BeamStart[5] = true;
    Put(5, Ev{.kind = 3, .pos = 9, .triplet = true}, 1900);
    Draw(5);
    EXPECT_EQ(eventDraw.BeamCount, 2);
}

TEST_F(DrawEventTest, TripletMarkWithNothingPendingDrawsNothing) {
    eventDraw.BeamCount = 1;
    eventDraw.BeamX[1] = 1100;
    eventDraw.BeamY[1] = Y + 540;
    eventDraw.BeamKind[1] = 1;
    DrawTripletMark(scope, surface);
    EXPECT_TRUE(surface.Calls().isEmpty());
    EXPECT_EQ(eventDraw.BeamCount, 1);
}

TEST_F(DrawEventTest, LaidOutTripletEighthsCloseTheirBeat) {
    // Three triplet eighths count one quarter: in 4/4 with strong beats every 2 eighths, the next
    // eighths start a new group after them.
    for (int i = 2; i <= 4; ++i) {
        score.Partition[i] = Ev{.kind = 3, .pos = 9, .triplet = true}.Record();
    }
    score.Partition[5] = Ev{.kind = 3, .pos = 9}.Record();
    score.Partition[6] = Ev{.kind = 3, .pos = 9}.Record();
    score.StrongBeatEighths = 2;
    LayoutScore(layout, score, display, errors, surface.Width());
    ASSERT_EQ(layout.EventPlace[2].X, 1250);
    EXPECT_TRUE(layout.BeamStart[5]);
    const QStringList calls = Draw(1, 6);
    EXPECT_EQ(Starting(calls, QStringLiteral("text")).filter(QStringLiteral("'3'")),
              QStringList{Three(1579 - 45, Y + 1000)});
    EXPECT_EQ(eventDraw.BeamCount, 2);
    EXPECT_EQ(eventDraw.BeamX[1], layout.EventPlace[5].X + 100);
}

} // namespace
