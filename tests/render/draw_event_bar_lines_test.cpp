// The bar lines: strokes by code, repeat dots, repeat counts and bar numbers.
#include "draw_event_fixture.h"
#include "support/case_name.h"

namespace {

constexpr int BX = 3000; // the bar line's x
constexpr int T = kLine1;

QStringList Strokes(std::initializer_list<int> offsets) {
    QStringList lines;
    for (int offset : offsets) {
        lines << LineCall(BX + offset, T + 840, BX + offset, T + 360);
    }
    return lines;
}

QStringList Dots(int side) {
    const int x = BX + 130 * side;
    return {DotCall(x, T + 540), DotCall(x, T + 660)};
}

QString TextCall(int x, int y, const QString& text, int size, const QString& color) {
    return QStringLiteral("text %1 %2 '%3' Arial %4 - c=%5").arg(x).arg(y).arg(text).arg(size).arg(color);
}

struct BarCase {
    int code;
    bool showNumbers;
    QStringList calls;
};

class DrawBarLineTest : public DrawEventTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(DrawBarLineTest, DrawnAfterTheRecordThatCarriesItsCode) {
    const BarCase c = GetParam();
    display.ShowBarNumbers = c.showNumbers;
    display.BarNumberColor = 0x0000FF;
    Put(2, Ev{.kind = 0, .pos = 11, .bar = c.code}, 1000);
    PutBar(3, BX, 1, 7);
    draw.StaffEndX = 0;
    const QStringList calls = Draw(2);

    // Bar-line strokes are the only lines of a whole note at 11; its dots are the only circles.
    QStringList drawn = Starting(calls, QStringLiteral("line"));
    drawn += Starting(calls, QStringLiteral("circle"));
    for (const QString& text : Starting(calls, QStringLiteral("text"))) {
        if (!text.contains(QStringLiteral("''"))) {
            drawn << text;
        }
    }
    EXPECT_EQ(drawn, c.calls) << calls.join('\n').toStdString();
    EXPECT_EQ(draw.StaffEndX, BX);
}

const QString kNumber = TextCall(BX - 100, T + 150, QStringLiteral("7"), 7, QStringLiteral("0000FF"));

INSTANTIATE_TEST_SUITE_P(
    Codes, DrawBarLineTest,
    ::testing::Values(
        // An automatic bar (code 0) is drawn as a simple one.
        BarCase{0, false, Strokes({0})}, BarCase{0, true, Strokes({0}) << kNumber},
        BarCase{1, false, Strokes({0})}, BarCase{1, true, Strokes({0}) << kNumber},
        BarCase{2, true, Strokes({-27, -20, -13, -7, 0, 7, 50}) << kNumber},
        BarCase{3, true, Strokes({27, 20, 13, 7, 0, -50}) << kNumber},
        BarCase{3, false, Strokes({27, 20, 13, 7, 0, -50})},
        BarCase{4, true, Strokes({-27, -20, -13, -7, 0, 7, 50}) + Dots(+1) << kNumber},
        BarCase{5, false, Strokes({-27, -20, -13, -7, 0, 7, -50, 50}) + Dots(+1) + Dots(-1)},
        // A repeat count of 1: the dots of the repeat, no count and no bar number.
        BarCase{13, true, Strokes({27, 20, 13, 7, 0, -50}) + Dots(-1)},
        BarCase{23, true,
                Strokes({27, 20, 13, 7, 0, -50}) + Dots(-1)
                    << TextCall(BX - 100, T + 50, QStringLiteral("2x"), 10, QStringLiteral("000000"))},
        BarCase{35, false,
                Strokes({-27, -20, -13, -7, 0, 7, -50, 50}) + Dots(+1) + Dots(-1) + Dots(-1)
                    << TextCall(BX - 100, T + 50, QStringLiteral("3x"), 10, QStringLiteral("000000"))},
        // Ten repeats keep the type of their bar.
        BarCase{103, true,
                Strokes({27, 20, 13, 7, 0, -50}) + Dots(-1)
                    << TextCall(BX - 100, T + 50, QStringLiteral("10x"), 10, QStringLiteral("000000"))}),
    [](const testing::TestParamInfo<DrawBarLineTest::ParamType>& info) {
        return "Code" + CaseNumber(info.param.code) + (info.param.showNumbers ? "_Numbered" : "");
    });

TEST_F(DrawEventTest, NoBarLineWhereTheLayoutPutNone) {
    draw.StaffEndX = 1234;
    Put(2, Ev{.kind = 0, .pos = 11, .bar = 3}, 1000);
    EXPECT_TRUE(Starting(Draw(2), QStringLiteral("line")).isEmpty());
    EXPECT_EQ(draw.StaffEndX, 1234);
}

TEST_F(DrawEventTest, BarLineStandsOnItsOwnLine) {
    display.ShowBarNumbers = true;
    Put(2, Ev{.kind = 0, .pos = 11}, 1000);
    PutBar(3, BX, 2, 12);
    const QStringList calls = Draw(2);
    EXPECT_TRUE(calls.contains(LineCall(BX, kLine2 + 840, BX, kLine2 + 360)))
        << calls.join('\n').toStdString();
    EXPECT_TRUE(
        calls.contains(TextCall(BX - 100, kLine2 + 150, QStringLiteral("12"), 7, QStringLiteral("000000"))));
}

TEST_F(DrawEventTest, BarNumberZeroIsNotShown) {
    display.ShowBarNumbers = true;
    DrawBarLine(scope, surface, BX, T, 1);
    EXPECT_EQ(surface.Calls(), Strokes({0}));
}

} // namespace
