// The triplet groups: the "3" over three records, its bracket over unbeamed notes, and how groups end.
#include "draw_event_fixture.h"

#include "render/layout.h"
#include "support/case_name.h"

namespace {

constexpr int Y = kLine1;

QString Three(int x, int y) {
    return QStringLiteral("text %1 %2 '3' Arial 8 bi c=000000").arg(x).arg(y);
}

QStringList Bracket(int left, int centre, int right, int y) {
    return {LineCall(left, y, centre - 70, y), LineCall(centre + 80, y, right, y),
            LineCall(left, y, left, y + 60), LineCall(right, y, right, y + 60)};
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
    int markY; // below the line top
    bool bracket;
};

class TripletMarkTest : public DrawEventTest, public ::testing::WithParamInterface<TripletCase> {};

TEST_P(TripletMarkTest, ThreeRecordsGetTheirFigure) {
    const TripletCase c = GetParam();
    const int spacing = c.kind == 3 ? 300 : 600;
    for (int i = 2; i <= 4; ++i) {
        Put(i, Ev{.kind = c.kind, .pos = c.pos, .triplet = true}, 1000 + spacing * (i - 2));
    }
    const QStringList calls = Draw(2, 4);
    const int h = 100 + spacing;
    const int centre = 1000 + h;
    const QStringList mark = FromThree(calls);
    ASSERT_FALSE(mark.isEmpty()) << calls.join('\n').toStdString();
    EXPECT_EQ(mark[0], Three(centre - 40, Y + c.markY - 90));
    if (c.bracket) {
        EXPECT_EQ(mark.mid(1, 4), Bracket(1000, centre, 1000 + 2 * h, Y + c.markY));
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
        // Stems up at 12 reach 720 - 330 = 390: the figure stands 200 above that.
        TripletCase{"quarters stems up", 2, 12, 190, true},
        // No note reaches above 450: the figure keeps to 250.
        TripletCase{"quarters stems down", 2, 8, 250, true}, TripletCase{"quarters high", 2, 4, 40, true},
        TripletCase{"eighths", 3, 9, 250, false}, TripletCase{"eighths stems up", 3, 13, 250, false},
        TripletCase{"halves", 1, 11, 130, true}),
    [](const testing::TestParamInfo<TripletMarkTest::ParamType>& info) { return CaseText(info.param.name); });

TEST_F(DrawEventTest, PlainRecordEndsAnUnfinishedTriplet) {
    Put(2, Ev{.kind = 2, .pos = 8, .triplet = true}, 1000);
    Put(3, Ev{.kind = 2, .pos = 8, .triplet = true}, 1400);
    Put(4, Ev{.kind = 2, .pos = 8}, 1800);
    const QStringList mark = FromThree(Draw(2, 4));
    // h = 100 + 400 / 2 = 300.
    ASSERT_GE(mark.size(), 5);
    EXPECT_EQ(mark[0], Three(1300 - 40, Y + 250 - 90));
    EXPECT_EQ(mark.mid(1, 4), Bracket(1000, 1300, 1600, Y + 250));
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
              QStringList{Three(1250 + 400 - 40, Y + 250 - 90)});
    EXPECT_EQ(eventDraw.BeamCount, 2);
    EXPECT_EQ(eventDraw.BeamX[1], layout.EventPlace[5].X + 100);
}

} // namespace
