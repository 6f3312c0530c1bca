// Tests of the note names under a key and of the chooser's value arithmetic.
#include "brisforge/note_values.h"

#include "brisforge/qstring_printer.h"
#include "support/case_name.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace brisforge;

namespace {

struct LabelCase {
    qint16 value;
    const char* key;
    const char* shown;
};

class NoteLabelTextTest : public ::testing::TestWithParam<LabelCase> {};

TEST_P(NoteLabelTextTest, ShowsTheValueMovedUpByTheKey) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(NoteLabelText(c.value, c.key), QString(c.shown)) << c.value << " under " << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NoteLabelTextTest,
    ::testing::Values(LabelCase{1, "C", "C"}, LabelCase{2, "C", "C#"}, LabelCase{4, "C", "Eb"},
                      LabelCase{9, "C", "G#"}, LabelCase{11, "C", "Bb"}, LabelCase{12, "C", "B"},
                      LabelCase{1, "G", "G"}, LabelCase{6, "G", "C"}, LabelCase{12, "G", "F#"},
                      LabelCase{5, "G", "B"}, LabelCase{12, "Db", "C"}, LabelCase{1, "B", "B"},
                      LabelCase{3, "F#", "G#"},
                      // No note stays blank whatever the key.
                      LabelCase{0, "C", ""}, LabelCase{0, "G", ""},
                      // An unknown key moves nothing.
                      LabelCase{3, "H", "D"}, LabelCase{3, "", "D"},
                      // Values that are no pitch class cannot be named.
                      LabelCase{13, "C", "/"}, LabelCase{-1, "G", "/"}, LabelCase{40, "C", "/"}),
    [](const testing::TestParamInfo<NoteLabelTextTest::ParamType>& info) {
        return "Key" + CaseText(info.param.key) + "_Value" + CaseNumber(info.param.value);
    });

struct ChoiceCase {
    const char* chosen;
    const char* key;
    qint16 stored;
};

class ChosenNoteValueTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChosenNoteValueTest, StoresTheNoteForAHarmonicaInC) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChosenNoteValue(c.chosen, c.key), c.stored) << c.chosen << " under " << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ChosenNoteValueTest,
    ::testing::Values(ChoiceCase{"", "C", 0}, ChoiceCase{"", "G", 0}, ChoiceCase{"C", "C", 1},
                      ChoiceCase{"C#", "C", 2}, ChoiceCase{"Eb", "C", 4}, ChoiceCase{"A", "C", 10},
                      ChoiceCase{"Bb", "C", 11}, ChoiceCase{"B", "C", 12},
                      // Past either end of the octave.
                      ChoiceCase{"Cb", "C", 12}, ChoiceCase{"B#", "C", 1},
                      // The table stays written for C whatever key is shown.
                      ChoiceCase{"G", "G", 1}, ChoiceCase{"C", "G", 6}, ChoiceCase{"F#", "G", 12},
                      ChoiceCase{"B", "Db", 11}, ChoiceCase{"C", "B", 2}, ChoiceCase{"Ab", "Ab", 1},
                      ChoiceCase{"D", "unknown", 3}),
    [](const testing::TestParamInfo<ChosenNoteValueTest::ParamType>& info) {
        return CaseName("Chosen", info.index, info.param.chosen) + "_Key" + CaseText(info.param.key);
    });

TEST(ChosenNoteValue, ChoiceAndDrawingAreInverse) {
    const QStringList keys = {"G", "Ab", "A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "F#"};
    const QStringList notes = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B"};
    for (const QString& key : keys) {
        for (const QString& note : notes) {
            EXPECT_EQ(NoteLabelText(ChosenNoteValue(note, key), key), note)
                << note.toStdString() << " under " << key.toStdString();
        }
    }
}

TEST(NoteValues, LettersAndKeys) {
    EXPECT_EQ(LetterValue("C"), 1);
    EXPECT_EQ(LetterValue("F"), 6);
    EXPECT_EQ(LetterValue("B"), 12);
    EXPECT_EQ(LetterValue("c"), 0);
    EXPECT_EQ(LetterValue("H"), 0);
    EXPECT_EQ(KeyOffset("C"), 0);
    EXPECT_EQ(KeyOffset("Db"), 1);
    EXPECT_EQ(KeyOffset("F#"), 6);
    EXPECT_EQ(KeyOffset("G"), 7);
    EXPECT_EQ(KeyOffset("B"), 11);
    EXPECT_EQ(KeyOffset("C#"), 0);
    EXPECT_EQ(KeyOffset(""), 0);
}

} // namespace
