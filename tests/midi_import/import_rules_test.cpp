// The duration and pitch rules of the MIDI import.
#include "midi_import/import_rules.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The raw value the import reads for a two-byte variable-length delta of `ticks` (128..16383): both
// bytes joined as one 16-bit number, continuation bit included.
int64_t RawTwoByteDelta(int ticks) {
    return ((0x80 | (ticks >> 7)) << 8) | (ticks & 0x7F);
}

struct KindCase {
    std::string name;
    int ticks;
    int16_t kind;
    bool dotted;
};

class KindFromDeltaTest : public ::testing::TestWithParam<KindCase> {};

// Shortest note a croche of 240 ticks: 0x8170 / 480 rounds to 69, which becomes one step.
TEST_P(KindFromDeltaTest, KindAndDotOfTwoByteDelta) {
    ImportRanges ranges;
    RangeOfDelta(ranges, RawTwoByteDelta(240));
    ASSERT_EQ(ranges.ShortestBeats, 69);
    const EventKind kind = KindFromDelta(ranges, RawTwoByteDelta(GetParam().ticks));
    EXPECT_EQ(kind.kind, GetParam().kind);
    EXPECT_EQ(kind.dotted, GetParam().dotted);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, KindFromDeltaTest,
    ::testing::Values(KindCase{"Croche", 240, 3, false}, KindCase{"Noire", 480, 2, false},
                      KindCase{"NoirePointee", 720, 2, true}, KindCase{"Blanche", 960, 1, false},
                      KindCase{"BlanchePointee", 1440, 1, true}, KindCase{"Ronde", 1920, 0, false},
                      KindCase{"RondePointee", 2880, 0, true},
                      // 360 ticks round to the step of a noire: a dotted croche is not told apart.
                      KindCase{"CrochePointeeReadAsNoire", 360, 2, false},
                      // Five eighths (1200 ticks, q = 5) have no kind, and 5/3 x 2 rounds to 3: a noire.
                      KindCase{"FiveEighthsFallBackToNoire", 1200, 2, false}),
    [](const auto& info) { return info.param.name; });

TEST(KindFromDelta, StepsCountFromTheShortestDuration) {
    ImportRanges ranges;
    ranges.ShortestBeats = 0;
    // q = round(960 / 480) + 1 = 3: three steps make a dotted noire (a = 2, b = 1).
    EXPECT_EQ(KindFromDelta(ranges, 960).kind, 2);
    EXPECT_TRUE(KindFromDelta(ranges, 960).dotted);
    // q = 0 is the double croche.
    ranges.ShortestBeats = 1;
    EXPECT_EQ(KindFromDelta(ranges, 0).kind, 4);
    // q far below 0 has no kind, nor have its thirds: a noire.
    ranges.ShortestBeats = 1000000;
    EXPECT_EQ(KindFromDelta(ranges, 0).kind, 2);
    EXPECT_FALSE(KindFromDelta(ranges, 0).dotted);
}

TEST(RangeOfDelta, KeepsTheSmallestRoundedValueHalvesToEven) {
    ImportRanges ranges;
    RangeOfDelta(ranges, 1200); // 2.5 rounds to 2
    EXPECT_EQ(ranges.ShortestBeats, 2);
    RangeOfDelta(ranges, 1680); // 3.5 rounds to 4: larger, kept out
    EXPECT_EQ(ranges.ShortestBeats, 2);
    RangeOfDelta(ranges, 720); // 1.5 rounds to 2
    RangeOfDelta(ranges, 200); // 0.42 rounds to 0
    EXPECT_EQ(ranges.ShortestBeats, 0);
}

TEST(RangeOfNote, IgnoresNoteZeroAndKeepsBothEnds) {
    ImportRanges ranges;
    for (int note : {67, 0, 60, 72, 65}) {
        RangeOfNote(ranges, note);
    }
    EXPECT_EQ(ranges.LowestNote, 60);
    EXPECT_EQ(ranges.HighestNote, 72);
}

struct OctaveCase {
    std::string name;
    int lowest;
    int highest;
    int octaveBase;
};

class OctaveBaseTest : public ::testing::TestWithParam<OctaveCase> {};

TEST_P(OctaveBaseTest, FromTheRangeOfNotes) {
    ImportRanges ranges;
    RangeOfNote(ranges, GetParam().lowest);
    RangeOfNote(ranges, GetParam().highest);
    ChooseOctaveBase(ranges);
    EXPECT_EQ(ranges.OctaveBase, GetParam().octaveBase);
    // The lowest note is never folded: it keeps its place below every higher note.
    EXPECT_GE(GetParam().lowest - 12 * ranges.OctaveBase + 1, 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, OctaveBaseTest,
                         ::testing::Values(
                             // over an octave: 60 / 12 + 1 = 6, one lower; 60 then sits at n = 1
                             OctaveCase{"OverAnOctave", 60, 73, 5},
                             // 64 / 12 + 1 = 6.33 gives 6, one lower: 64 at n = 5
                             OctaveCase{"OverAnOctaveFromE", 64, 80, 5},
                             // within an octave 60 / 12 + 1 = 6 would put 60 at n = -11: kept at 5
                             OctaveCase{"WithinAnOctaveKeepsTheLowestNote", 60, 72, 5},
                             // 67 / 12 + 1 = 6.58 rounds to 7, one lower 6 would put 67 at n = -4
                             OctaveCase{"RoundedUpOctaveKeepsTheLowestNote", 67, 84, 5},
                             // 71 / 12 + 1 = 6.92 rounds to 7, one lower 6: 71 at n = 0, the B below
                             OctaveCase{"BBelowTheOctave", 71, 90, 6}),
                         [](const auto& info) { return info.param.name; });

TEST(PositionOfNote, SixtyOneWithOctaveFiveIsSixteenSharp) {
    ImportRanges ranges;
    ranges.OctaveBase = 5;
    const StaffNote note = PositionOfNote(ranges, 61);
    EXPECT_EQ(note.position, 16);
    EXPECT_TRUE(note.sharp);
}

// The whole table: n = note - 12 x OctaveBase + 1 from 0 (the B below the C of position 16) to 29. The
// staff is diatonic, so walking up from B each white key is one position higher (one lower number), and
// each black key is the white key below with a sharp.
TEST(PositionOfNote, WalksTheStaffUpFromB) {
    ImportRanges ranges;
    ranges.OctaveBase = 0;
    // Semitones above the B: C# D# F# G# A# are black keys.
    const bool black[12] = {false, false, true, false, true, false, false, true, false, true, false, true};
    int position = 17;
    for (int n = 0; n < 30; ++n) {
        const bool isBlack = black[n % 12];
        if (!isBlack && n > 0) {
            --position;
        }
        const StaffNote note = PositionOfNote(ranges, n - 1);
        EXPECT_EQ(note.position, position) << "n " << n;
        EXPECT_EQ(note.sharp, isBlack) << "n " << n;
    }
}

TEST(PositionOfNote, FoldsByOctavesIntoThirtySemitones) {
    ImportRanges ranges;
    ranges.OctaveBase = 5;
    // n = 30 folds to 18, n = -1 to 11: the same places as one octave below and above.
    EXPECT_EQ(PositionOfNote(ranges, 89).position, PositionOfNote(ranges, 77).position);
    EXPECT_EQ(PositionOfNote(ranges, 58).position, PositionOfNote(ranges, 70).position);
    EXPECT_EQ(PositionOfNote(ranges, 58).sharp, PositionOfNote(ranges, 70).sharp);
    // Far outside: still one of the 30 places, without looping.
    ranges.OctaveBase = 2501;
    // n = 0 - 30012 + 1 = -30011 folds to 1: the C of position 16.
    EXPECT_EQ(PositionOfNote(ranges, 0).position, 16);
    ranges.OctaveBase = -1000;
    EXPECT_GE(PositionOfNote(ranges, 255).position, 0);
}

} // namespace
