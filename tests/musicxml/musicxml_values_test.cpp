// MusicXML's names for bar-line codes, chord names, key signatures and note kinds.
#include "output/musicxml/musicxml_values.h"
#include "support/case_name.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// The code's last digit is the shape of the bar line and the digits before it are the repeat
// count. `times` is how often the section is played and stays 0 when the code gives no count, even
// for a closing shape: 3 gives 0, while 13 gives 2.
struct BarCase {
    int code;
    const char* closing;
    int times;
    const char* opening;
    bool forward;
};

class MusicXmlBars : public ::testing::TestWithParam<BarCase> {};

// One code can end a bar and begin the next, so both sides are checked each time. 15 closes with
// two plays and opens a forward repeat; 4 only opens, and leaves the closing style empty.
TEST_P(MusicXmlBars, CloseAndOpenTheBarsAsDrawnAndPlayed) {
    const MusicXmlBar bar = BarOfCode(GetParam().code);
    EXPECT_EQ(bar.closingStyle, QString::fromLatin1(GetParam().closing));
    EXPECT_EQ(bar.backwardTimes, GetParam().times);
    EXPECT_EQ(bar.openingStyle, QString::fromLatin1(GetParam().opening));
    EXPECT_EQ(bar.forwardRepeat, GetParam().forward);
}

INSTANTIATE_TEST_SUITE_P(Bars, MusicXmlBars,
                         ::testing::Values(BarCase{0, "", 0, "", false}, BarCase{1, "", 0, "", false},
                                           BarCase{2, "light-light", 0, "", false},
                                           BarCase{3, "light-heavy", 0, "", false},
                                           BarCase{4, "", 0, "heavy-light", true},
                                           BarCase{5, "light-heavy", 0, "heavy-light", true},
                                           // A section closed with N repeats plays N + 1 times.
                                           BarCase{13, "light-heavy", 2, "", false},
                                           BarCase{23, "light-heavy", 3, "", false},
                                           BarCase{15, "light-heavy", 2, "heavy-light", true},
                                           // Playback reads the count 10 by its first digit.
                                           BarCase{103, "light-heavy", 2, "", false}),
                         [](const auto& info) { return "code_" + std::to_string(info.param.code); });

// Alterations are in semitones, -1 for a flat and 1 for a sharp. A chord without a bass note has
// an empty `bass` and a `bassAlter` of 0.
struct ChordCase {
    const char* name;
    const char* root;
    int rootAlter;
    const char* kind;
    const char* bass;
    int bassAlter;
};

class MusicXmlChords : public ::testing::TestWithParam<ChordCase> {};

TEST_P(MusicXmlChords, NameRootKindAndBass) {
    const std::optional<MusicXmlHarmony> h = HarmonyOfChordName(QString::fromLatin1(GetParam().name));
    // Fatal on purpose: the lines below dereference the optional.
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->rootStep, QString::fromLatin1(GetParam().root));
    EXPECT_EQ(h->rootAlter, GetParam().rootAlter);
    EXPECT_EQ(h->kind, QString::fromLatin1(GetParam().kind));
    EXPECT_EQ(h->bassStep, QString::fromLatin1(GetParam().bass));
    EXPECT_EQ(h->bassAlter, GetParam().bassAlter);
}

// "Cx9" has a good root and an ending with no known kind, so it still gives a harmony, of kind
// "other". The index in the test name keeps the names unique, which gtest requires.
INSTANTIATE_TEST_SUITE_P(
    Chords, MusicXmlChords,
    ::testing::Values(
        ChordCase{"C", "C", 0, "major", "", 0}, ChordCase{"Bb7", "B", -1, "dominant", "", 0},
        ChordCase{"F#m7/D", "F", 1, "minor-seventh", "D", 0},
        ChordCase{"G7M", "G", 0, "major-seventh", "", 0}, ChordCase{"A6", "A", 0, "major-sixth", "", 0},
        ChordCase{"Dm6", "D", 0, "minor-sixth", "", 0},
        ChordCase{"Esus4/Bb", "E", 0, "suspended-fourth", "B", -1},
        ChordCase{"Bdim", "B", 0, "diminished", "", 0}, ChordCase{"Caug", "C", 0, "augmented", "", 0},
        ChordCase{"D9", "D", 0, "dominant-ninth", "", 0}, ChordCase{"EbM9", "E", -1, "major-ninth", "", 0},
        ChordCase{"Am9", "A", 0, "minor-ninth", "", 0}, ChordCase{"G13", "G", 0, "dominant-13th", "", 0},
        ChordCase{"Cx9", "C", 0, "other", "", 0}),
    [](const auto& info) { return CaseText(info.param.name) + "_" + std::to_string(info.index); });

// No value comes back for an empty name, for a letter outside A to G, or for a slash with no bass
// after it. "C/" is refused as a whole and not cut down to C.
TEST(MusicXmlChordNames, WithoutARootLetterAreNoHarmony) {
    EXPECT_FALSE(HarmonyOfChordName(QString()).has_value());
    EXPECT_FALSE(HarmonyOfChordName(QStringLiteral("H7")).has_value());
    EXPECT_FALSE(HarmonyOfChordName(QStringLiteral("C/")).has_value());
}

TEST(MusicXmlKeys, StandardKeysCountFifthsOthersListTheirSteps) {
    // Slot 0 is unused: signs are numbered 1 to 7 in the order they are written, sharps from F, C,
    // G and flats from B, E, A.
    std::array<bool, 8> sharps{};
    std::array<bool, 8> flats{};
    EXPECT_EQ(KeyOfSignature(sharps, flats).fifths, 0);
    // The first three sharps, F, C and G, count as 3 fifths. Flats count downwards, so the first
    // two give -2.
    sharps[1] = sharps[2] = sharps[3] = true;
    EXPECT_EQ(KeyOfSignature(sharps, flats).fifths, 3);
    sharps = {};
    flats[1] = flats[2] = true;
    EXPECT_EQ(KeyOfSignature(sharps, flats).fifths, -2);
    // C sharp alone: not a key of the circle of fifths.
    flats = {};
    // Slot 2 without slot 1 leaves a hole in the order, so no count of fifths can describe it and
    // the step is listed with its alteration. The lists of the result fill from 0, unlike the
    // input.
    sharps[2] = true;
    const MusicXmlKey other = KeyOfSignature(sharps, flats);
    EXPECT_FALSE(other.standard);
    ASSERT_EQ(other.count, 1);
    EXPECT_EQ(other.steps[0], QStringLiteral("C"));
    EXPECT_EQ(other.alters[0], 1);
}

TEST(MusicXmlNoteTypes, OfEveryKind) {
    // Kind 5, the grace note, is written as an eighth just as kind 3 is, so the type alone does
    // not tell them apart. Kind 6 is past the last one and gives an empty name.
    const QStringList types = {NoteTypeOfKind(0), NoteTypeOfKind(1), NoteTypeOfKind(2), NoteTypeOfKind(3),
                               NoteTypeOfKind(4), NoteTypeOfKind(5), NoteTypeOfKind(6)};
    EXPECT_EQ(types, (QStringList{"whole", "half", "quarter", "eighth", "16th", "eighth", ""}));
}

} // namespace
