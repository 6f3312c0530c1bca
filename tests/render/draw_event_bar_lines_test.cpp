// The bar lines: strokes by code, repeat dots, repeat counts and bar numbers.
#include "draw_event_fixture.h"
#include "support/case_name.h"

namespace {

constexpr int BX = 3000; // the bar line's x
constexpr int T = kLine1;

using namespace engraving;

struct Stroke {
    int offset; // of the stroke's centre from the bar's x
    int width;
};

// Each stroke is one band from the top staff line to the bottom one, staff lines' thickness included.
QStringList Strokes(std::initializer_list<Stroke> strokes) {
    QStringList bands;
    for (const Stroke& stroke : strokes) {
        const int left = BX + stroke.offset - stroke.width / 2;
        bands << FillCall(left, T + 360 - kStaffLine / 2, left + stroke.width, T + 840 + kStaffLine / 2);
    }
    return bands;
}

// A thin stroke at the bar's x; thick then thin (start of phrase), thin then thick (end), thin-thick-thin.
const std::initializer_list<Stroke> kSimple = {{0, kThinBar}};
constexpr int kApart = kThickBar / 2 + kBarGap + kThinBar / 2;
const std::initializer_list<Stroke> kStart = {{-10, kThickBar}, {-10 + kApart, kThinBar}};
const std::initializer_list<Stroke> kEnd = {{10, kThickBar}, {10 - kApart, kThinBar}};
const std::initializer_list<Stroke> kBoth = {{0, kThickBar}, {-kApart, kThinBar}, {kApart, kThinBar}};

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

    // Bar-line strokes are the only shapes of a whole note at 11; its dots are the only circles.
    QStringList drawn = Starting(calls, QStringLiteral("fill"));
    drawn += Starting(calls, QStringLiteral("circle"));
    for (const QString& text : Starting(calls, QStringLiteral("text"))) {
        if (!text.contains(QStringLiteral("''"))) {
            drawn << text;
        }
    }
    EXPECT_EQ(drawn, c.calls) << calls.join('\n').toStdString();
    EXPECT_EQ(draw.StaffEndX, BX);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DrawBarLineTest,
    ::testing::Values(
        // An automatic bar (code 0) is drawn as a simple one. No bar line carries a number, not even the
        // final one: the numbers stand at the start of the lines.
        BarCase{0, false, Strokes(kSimple)}, BarCase{0, true, Strokes(kSimple)},
        BarCase{1, false, Strokes(kSimple)}, BarCase{1, true, Strokes(kSimple)},
        BarCase{2, true, Strokes(kStart)}, BarCase{3, true, Strokes(kEnd)}, BarCase{3, false, Strokes(kEnd)},
        BarCase{4, true, Strokes(kStart) + Dots(+1)}, BarCase{5, false, Strokes(kBoth) + Dots(+1) + Dots(-1)},
        // A repeat count of 1: the dots of the repeat, no count.
        BarCase{13, true, Strokes(kEnd) + Dots(-1)},
        BarCase{23, true,
                Strokes(kEnd) + Dots(-1)
                    << TextCall(BX - 100, T + 50, QStringLiteral("2x"), 10, QStringLiteral("000000"))},
        BarCase{35, false,
                Strokes(kBoth) + Dots(+1) + Dots(-1) + Dots(-1)
                    << TextCall(BX - 100, T + 50, QStringLiteral("3x"), 10, QStringLiteral("000000"))},
        // Ten repeats keep the type of their bar.
        BarCase{103, true,
                Strokes(kEnd) + Dots(-1)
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
    const int left = BX - kThinBar / 2;
    EXPECT_TRUE(calls.contains(
        FillCall(left, kLine2 + 360 - kStaffLine / 2, left + kThinBar, kLine2 + 840 + kStaffLine / 2)))
        << calls.join('\n').toStdString();
    EXPECT_TRUE(Starting(calls, QStringLiteral("text")).filter(QStringLiteral("'12'")).isEmpty());
}

// The number of the bar that begins a line stands over the clef, left of every note; none for 0 or with
// the numbers off.
TEST_F(DrawEventTest, BarNumberStandsAtTheStartOfTheLine) {
    display.BarNumberColor = 0x0000FF;
    display.ShowBarNumbers = true;
    DrawBarNumber(scope, surface, T, 5);
    EXPECT_EQ(Starting(surface.Calls(), QStringLiteral("text")),
              QStringList{TextCall(display.LeftMargin + 100, T + 20, QStringLiteral("5"), 7,
                                   QStringLiteral("0000FF"))});
    surface.ClearCalls();
    DrawBarNumber(scope, surface, T, 0);
    display.ShowBarNumbers = false;
    DrawBarNumber(scope, surface, T, 5);
    EXPECT_TRUE(surface.Calls().isEmpty());
}

} // namespace
