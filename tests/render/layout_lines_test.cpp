// Line breaks at bar lines, justification of full lines, and surfaces too narrow for a bar.
#include "layout_fixture.h"

namespace {

using namespace layout_test;

const QString kTooSmallMessage = QStringLiteral(
    "Impossible d'afficher la partition corrèctement car la zone d'affichage est trop petite.");

int TooSmallReports(const FakePrompts& prompts) {
    int count = 0;
    for (const QString& text : prompts.Texts()) {
        count += text.contains(QStringLiteral("zone d'affichage est trop petite")) ? 1 : 0;
    }
    return count;
}

// 2/4, quarters, a half note closing the fifth bar: three lines on a surface whose right limit is 4500.
class LayoutThreeLineTest : public LayoutScoreTest {
protected:
    LayoutThreeLineTest() {
        score.TimeSigBeats = 2;
        AddAll({{}, {}, {}, {}, {}, {}, {}, {}, {.kind = 1}, {}});
        Layout(4500 + 550);
    }
};

TEST_F(LayoutThreeLineTest, BreaksAtTheLastBarLineThatFits) {
    EXPECT_EQ(layout.LineCount, 3);
    EXPECT_EQ(layout.LastEvent, 11);
    EXPECT_EQ(layout.LastLine, 3);
    EXPECT_EQ(layout.ScrollMaximum, 2);
    const std::vector<int> lines = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
    for (int record = 1; record <= 11; ++record) {
        EXPECT_EQ(LineOf(record), lines[record - 1]) << "record " << record;
    }
    EXPECT_TRUE(errors.Journal().isEmpty());
}

TEST_F(LayoutThreeLineTest, FullLinesAreStretchedAndTheLastKeepsItsWidths) {
    // Line 1 closes at 3800: factor 700 / 4500. Line 2 closes at 4400: factor 100 / 4500.
    const std::vector<int> xs = {800, 1444, 2138, 3004, 3698, 818, 1431, 2198, 2811, 3578, 800};
    for (int record = 1; record <= 11; ++record) {
        EXPECT_EQ(X(record), xs[record - 1]) << "record " << record;
    }
}

TEST_F(LayoutThreeLineTest, BarLinesAreStretchedOnceWithTheirLine) {
    struct Bar {
        int entry;
        int x;
        int line;
        int number;
    };
    const std::vector<Bar> bars = {
        {4, 2831, 1, 1}, {6, 4391, 1, 2}, // line 1; the closing bar line is not stretched again by line 2
        {8, 2044, 2, 3}, {10, 3424, 2, 4}, {11, 4498, 2, 5},
    };
    for (const Bar& bar : bars) {
        EXPECT_EQ(layout.BarPlace[bar.entry].X, bar.x) << "bar before record " << bar.entry;
        EXPECT_EQ(layout.BarPlace[bar.entry].Line, bar.line) << "bar before record " << bar.entry;
        EXPECT_EQ(layout.BarPlace[bar.entry].Number, bar.number) << "bar before record " << bar.entry;
    }
    for (int entry : {3, 5, 7, 9, 12}) {
        EXPECT_EQ(layout.BarPlace[entry].X, 0) << "bar before record " << entry;
    }
}

TEST_F(LayoutScoreTest, LinesPastTheFiveHundredthAreNotStretched) {
    score.TimeSigBeats = 1;
    // One quarter a bar and, after the first, one bar a line: 600 lines.
    for (int i = 0; i < 600; ++i) {
        Add({});
    }
    Layout(1550 + 550);
    ASSERT_EQ(layout.LineCount, 600);
    // Line 1 closes at 1850, past the limit: it is narrowed. Lines 2.. close at 1400.
    EXPECT_EQ(X(2), 1008);
    EXPECT_EQ(layout.BarPlace[3].X, 1492);
    EXPECT_EQ(X(3), 877);
    EXPECT_EQ(layout.BarPlace[4].X, 1535);
    EXPECT_EQ(X(501), 877);
    EXPECT_EQ(X(502), 800);
    EXPECT_EQ(layout.BarPlace[503].X, 1400);
    EXPECT_EQ(X(601), 800);
}

TEST_F(LayoutScoreTest, StretchedPlacesRoundHalvesToEven) {
    // One long bar a line; the quarter of line 1 carries a bar line of its own at 1303, half the limit,
    // so line 1 is stretched by exactly one half.
    display.LeftMargin = 103;
    score.BeatWidth = 100;
    score.TimeSigBeats = 16;
    score.TimeSigUnit = 1;
    AddAll({{.bar = 1}, {.kind = 0}, {.kind = 0}});
    Layout(2606 + 550);
    ASSERT_EQ(layout.LineCount, 2);
    EXPECT_EQ(X(2), 1354);                 // 903 x 1.5 = 1354.5
    EXPECT_EQ(layout.BarPlace[3].X, 1954); // 1303 x 1.5 = 1954.5
    EXPECT_EQ(X(1), 603);
    EXPECT_EQ(X(3), 603);
    EXPECT_EQ(X(4), 1603);
}

TEST_F(LayoutScoreTest, BarWiderThanAnyLineReportsOnceAndStops) {
    layout.LastEvent = 33;
    layout.ScrollMaximum = 9;
    AddAll({{}, {}, {}, {}, {}, {}});
    Layout(2450 + 550);
    EXPECT_EQ(TooSmallReports(prompts), 1);
    ASSERT_EQ(prompts.Texts().size(), 1u);
    EXPECT_EQ(prompts.Texts()[0], kTooSmallMessage);
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral("* Brisalto - Zone d'affichange trop petite.")));
    // Record 3 reached the limit: it has its place, nothing after it was laid out.
    EXPECT_EQ(X(3), 1850);
    EXPECT_EQ(X(4), 0);
    EXPECT_EQ(layout.LastEvent, 33);
    EXPECT_EQ(layout.ScrollMaximum, 9);
    EXPECT_EQ(layout.LineCount, 1);
}

TEST_F(LayoutScoreTest, TooNarrowALayoutAskedAgainOfTheSameScoreSaysItOnce) {
    AddAll({{}, {}, {}, {}, {}, {}});
    // A key asks for the layout at every redraw request and again to paint.
    for (int request = 0; request < 4; ++request) {
        Layout(2450 + 550);
    }
    EXPECT_EQ(TooSmallReports(prompts), 1);
    EXPECT_EQ(X(3), 1850);
    EXPECT_EQ(X(4), 0);
    // A changed score, or another width, is a new layout that says it again.
    score.Partition[4] = EventRecord({.position = 9});
    Layout(2450 + 550);
    Layout(2450 + 550);
    EXPECT_EQ(TooSmallReports(prompts), 2);
    Layout(2400 + 550);
    EXPECT_EQ(TooSmallReports(prompts), 3);
}

TEST_F(LayoutScoreTest, SecondBarTooWideAfterABreakReportsInsteadOfLooping) {
    score.TimeSigBeats = 8;
    AddAll({{.bar = 1}, {}, {}, {}, {}, {}});
    Layout(3000 + 550);
    EXPECT_EQ(TooSmallReports(prompts), 1);
    EXPECT_EQ(layout.LineCount, 2);
    EXPECT_EQ(LineOf(3), 2);
    EXPECT_EQ(X(3), 800);
    EXPECT_EQ(X(6), 2600);
    // The first line was not stretched.
    EXPECT_EQ(X(2), 1250);
}

TEST_F(LayoutScoreTest, SurfaceNarrowerThanTheKeySignatureReports) {
    for (int width : {0, 550, 1000, 1250 + 550}) {
        prompts.ClearRecord();
        Layout(width);
        EXPECT_EQ(TooSmallReports(prompts), 1) << "width " << width;
    }
}

TEST_F(LayoutScoreTest, BarClosingPastTheLimitStaysOnItsLine) {
    // The bar closes on the note that passes the limit: the line ends there and is narrowed to it.
    score.TimeSigBeats = 2;
    AddAll({{}, {}, {}, {}, {}});
    Layout(2400 + 550);
    EXPECT_EQ(LineOf(3), 1);
    EXPECT_EQ(LineOf(4), 2);
    EXPECT_EQ(X(2), 1224);
    EXPECT_EQ(X(3), 1811);
    EXPECT_EQ(layout.BarPlace[4].X, 2399);
}

TEST_F(LayoutScoreTest, RecordsLaidOutAgainStartFromTheNaturalsOfTheBreakingBar) {
    score.TimeSigBeats = 2;
    score.KeySharps[1] = true; // F sharp
    // Bar 1: F natural, B. Bar 2: F, which passes the limit and goes to line 2, still natural.
    AddAll({{.position = 6, .accidental = 3}, {}, {.position = 6}, {}, {.position = 6}});
    Layout(3200 + 550);
    ASSERT_EQ(LineOf(3), 1);
    ASSERT_EQ(LineOf(4), 2);
    EXPECT_EQ(X(4), 910); // after the key's sharp
    EXPECT_FALSE(layout.SharpInEffect[4][1]);
    EXPECT_TRUE(layout.SharpInEffect[6][1]);
}

} // namespace
