// The sharps and flats in force at each record: key, signs of the bar, naturals across bar lines.
#include "layout_fixture.h"

#include <string>

namespace {

using namespace layout_test;

// Staff positions and letter ranks: F is sharp 1 and flat 7, B is sharp 7 and flat 1, E is sharp 6
// and flat 2, C is sharp 2 and flat 6.
constexpr int kF = 6;
constexpr int kFLow = 13;
constexpr int kB = 10;
constexpr int kE = 7;
constexpr int kC = 9;

constexpr int kSharpSign = 1;
constexpr int kFlatSign = 2;
constexpr int kNaturalSign = 3;

class LayoutAccidentalTest : public LayoutScoreTest {
protected:
    LayoutAccidentalTest() { score.TimeSigBeats = 2; } // two quarters a bar
    bool Sharp(int record, int letter) const { return layout.SharpInEffect[record][letter]; }
    bool Flat(int record, int letter) const { return layout.FlatInEffect[record][letter]; }
};

TEST_F(LayoutAccidentalTest, KeySignatureAppliesToEveryRecord) {
    score.KeySharps[1] = true;
    score.KeySharps[2] = true;
    score.KeyFlats[1] = true;
    AddAll({{.position = kC}, {}, {}});
    Layout();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(layout.SharpInEffect[i],
                  (LetterFlags{false, true, true, false, false, false, false, false}));
        EXPECT_EQ(layout.FlatInEffect[i],
                  (LetterFlags{false, true, false, false, false, false, false, false}));
    }
}

TEST_F(LayoutAccidentalTest, SignLastsUntilTheBarLineForEveryOctaveOfItsLetter) {
    // Bar 1: F sharp, low F. Bar 2: F.
    AddAll({{.position = kF, .accidental = kSharpSign}, {.position = kFLow}, {.position = kF}});
    Layout();
    EXPECT_TRUE(Sharp(2, 1));
    EXPECT_TRUE(Sharp(3, 1));
    EXPECT_FALSE(Sharp(4, 1));
}

TEST_F(LayoutAccidentalTest, FlatLastsUntilTheBarLine) {
    AddAll({{.position = kE, .accidental = kFlatSign}, {.position = kE}, {.position = kE}});
    Layout();
    EXPECT_TRUE(Flat(2, 2));
    EXPECT_TRUE(Flat(3, 2));
    EXPECT_FALSE(Flat(4, 2));
    EXPECT_FALSE(Sharp(3, 6));
}

TEST_F(LayoutAccidentalTest, LaterSignOfTheSameLetterReplacesTheEarlierOne) {
    score.TimeSigBeats = 4;
    AddAll({{.position = kF, .accidental = kSharpSign},
            {.position = kF, .accidental = kFlatSign},
            {.position = kF},
            {.position = kF, .accidental = kSharpSign}});
    Layout();
    EXPECT_FALSE(Sharp(3, 1));
    EXPECT_TRUE(Flat(3, 7));
    EXPECT_FALSE(Sharp(4, 1));
    EXPECT_TRUE(Flat(4, 7));
    EXPECT_TRUE(Sharp(5, 1));
    EXPECT_FALSE(Flat(5, 7));
}

TEST_F(LayoutAccidentalTest, NaturalCarriesToTheNextNoteOfItsLetterAcrossTheBarLine) {
    score.KeySharps[1] = true;
    // Bar 1: F natural, B. Bar 2: F (still natural), F (the key again).
    AddAll(
        {{.position = kF, .accidental = kNaturalSign}, {.position = kB}, {.position = kF}, {.position = kF}});
    Layout();
    EXPECT_FALSE(Sharp(2, 1));
    EXPECT_FALSE(Sharp(3, 1));
    EXPECT_FALSE(Sharp(4, 1));
    EXPECT_TRUE(Sharp(5, 1));
}

TEST_F(LayoutAccidentalTest, NaturalCancelsTheKeyFlatOfItsOwnLetter) {
    score.KeyFlats[1] = true; // B flat
    AddAll({{.position = kB, .accidental = kNaturalSign}, {.position = kB}, {.position = kB}});
    Layout();
    EXPECT_FALSE(Flat(2, 1));
    EXPECT_FALSE(Flat(3, 1));
    EXPECT_TRUE(Flat(4, 1));
}

TEST_F(LayoutAccidentalTest, NaturalLeavesOtherLettersOfTheKeyAlone) {
    score.KeyFlats[1] = true; // B flat
    AddAll({{.position = kF, .accidental = kNaturalSign}, {.position = kB}});
    Layout();
    EXPECT_TRUE(Flat(2, 1));
    EXPECT_TRUE(Flat(3, 1));
}

TEST_F(LayoutAccidentalTest, SharpWrittenOnAKeyFlatReplacesItForTheBar) {
    score.KeyFlats[1] = true; // B flat
    AddAll({{.position = kB, .accidental = kSharpSign}, {.position = kB}, {.position = kB}});
    Layout();
    EXPECT_TRUE(Sharp(2, 7));
    EXPECT_FALSE(Flat(2, 1));
    EXPECT_TRUE(Sharp(3, 7));
    EXPECT_FALSE(Flat(3, 1));
    EXPECT_FALSE(Sharp(4, 7));
    EXPECT_TRUE(Flat(4, 1));
}

TEST_F(LayoutAccidentalTest, FlatWrittenOnAKeySharpReplacesItForTheBar) {
    score.KeySharps[1] = true; // F sharp
    AddAll({{.position = kF, .accidental = kFlatSign}, {.position = kF}, {.position = kF}});
    Layout();
    EXPECT_FALSE(Sharp(2, 1));
    EXPECT_TRUE(Flat(2, 7));
    EXPECT_FALSE(Sharp(3, 1));
    EXPECT_TRUE(Flat(3, 7));
    EXPECT_TRUE(Sharp(4, 1));
    EXPECT_FALSE(Flat(4, 7));
}

TEST_F(LayoutAccidentalTest, SignOnAPositionWithoutLetterTouchesNoLetter) {
    AddAll({{.position = 30, .accidental = kSharpSign}, {.position = kF}});
    Layout();
    EXPECT_TRUE(Sharp(2, 0));
    for (int k = 1; k <= 7; ++k) {
        EXPECT_FALSE(Sharp(3, k)) << "letter " << k;
    }
    EXPECT_FALSE(Sharp(3, 0));
}

TEST_F(LayoutAccidentalTest, EachLayoutStartsWithoutBarAccidentals) {
    AddAll({{.position = kF, .accidental = kNaturalSign}});
    score.KeySharps[1] = true;
    Layout();
    score.Partition[2] = EventRecord({.position = kF});
    Layout();
    EXPECT_TRUE(Sharp(2, 1));
}

// A 3/4 bar F, F sharp, B after a full bar: at widths where it wraps to the next line it is laid out
// again from its start, with only the signs written in it, so its first F stays natural.
class WrappedBarSignTest : public LayoutScoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(WrappedBarSignTest, TheFirstFStaysNatural) {
    score.TimeSigBeats = 3;
    AddAll({{}, {}, {}, {.position = kF}, {.position = kF, .accidental = kSharpSign}, {}});
    Layout(GetParam());
    ASSERT_TRUE(prompts.Texts().empty()) << "every bar fits on a line";
    EXPECT_FALSE(layout.SharpInEffect[5][1]) << "the F before the sign, on line " << LineOf(5);
    EXPECT_TRUE(layout.SharpInEffect[6][1]);
    EXPECT_TRUE(layout.SharpInEffect[7][1]) << "the sign holds to the end of its bar";
}

// Line 1 holds both bars at the widest surfaces; at the others the second bar wraps to line 2.
INSTANTIATE_TEST_SUITE_P(Widths, WrappedBarSignTest,
                         ::testing::Values(3400, 3800, 4200, 4600, 5000, 5400, 6000, kWideSurface),
                         [](const auto& info) { return "Width" + std::to_string(info.param); });

TEST_F(LayoutScoreTest, TheWrappingWidthsOfTheFSharpBarWrapIt) {
    // The table above reaches both layouts: the second bar on line 2, and on line 1.
    score.TimeSigBeats = 3;
    AddAll({{}, {}, {}, {.position = kF}, {.position = kF, .accidental = kSharpSign}, {}});
    Layout(3400);
    EXPECT_EQ(LineOf(5), 2);
    Layout(kWideSurface);
    EXPECT_EQ(LineOf(5), 1);
}

} // namespace
