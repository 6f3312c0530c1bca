// Field access on score records: ExtractNote and the split into NoteFields, with their guards.
#include "core/errors.h"
#include "core/score.h"
#include "support/case_name.h"
#include "support/fake_prompts.h"

#include <gtest/gtest.h>

namespace {

// One separator "¤" for each "|" of a readable record.
QString Rec(const char* fields) {
    return QString::fromUtf8(fields).replace(u'|', QChar(kFieldSeparator));
}

// Gives each test its own empty score and its own reporter, so a journal can be compared as a
// whole: it holds just the lines written by that test.
class RecordFields : public testing::Test {
protected:
    // Asks for field `field` of record 2 holding `record`.
    LooseValue Field(const QString& record, int field) {
        // Replaces what record 2 held, so each call stands on its own even when a test makes
        // several.
        score.Partition[2] = record;
        return ExtractNote(score, 2, field, errors);
    }

    FakePrompts prompts;
    // Constructed from prompts, which therefore has to be declared first.
    ErrorReporter errors{prompts};
    ScoreState score;
};

// Start of the ExtractNote message for record 2. The tests append the field number and the cause,
// so it fits only calls made on that record, as Field does.
const QString kEndless2 = QStringLiteral("Une erreur s'est produite dans la fonction ExtractNote(2, ");

struct FieldCase {
    const char* record;
    int field;
    LooseValue expected;
};

class PlaceholderFields : public RecordFields, public testing::WithParamInterface<FieldCase> {};

TEST_P(PlaceholderFields, GiveTheirTextOrMinusOneWithAJournalLine) {
    const FieldCase& c = GetParam();
    EXPECT_EQ(Field(Rec(c.record), c.field), c.expected) << c.record << " field " << c.field;
    // The expected value also decides the expected side effects: -1 goes with one beep and one
    // journal line, any other value with neither.
    const bool fails = c.expected == LooseValue::Number(-1);
    EXPECT_EQ(prompts.Beeps(), fails ? 1 : 0);
    // A field that does not exist is reported with the cause "boucle sans fin", the same as for an
    // overlong one, so the journal does not tell the two apart.
    EXPECT_EQ(errors.Journal(), fails ? "* Brisalto - " + kEndless2 + QString::number(c.field) +
                                            "). Cause: boucle sans fin.\r\n"
                                      : QString());
    EXPECT_TRUE(prompts.Asked().empty()) << "code 0 shows no box";
}

// Decodes as UTF-8 because one expected text, "Dô ré", is not plain ASCII.
LooseValue T(const char* text) {
    return LooseValue::Text(QString::fromUtf8(text));
}
const LooseValue kFailed = LooseValue::Number(-1);

// The first record closes eleven fields, so 10 is the last that can be read and 11 the first that
// fails. A lone "|" closes one empty field: field 0 is empty text and field 1 fails. The
// thirteen-field record is read up to field 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceholderFields,
    testing::Values(FieldCase{"2|5|1|1|0|Faux|Faux|Faux||0|0|", 0, T("2")},
                    FieldCase{"2|5|1|1|0|Faux|Faux|Faux||0|0|", 1, T("5")},
                    FieldCase{"2|5|1|1|0|Faux|Faux|Faux||0|0|", 5, T("Faux")},
                    FieldCase{"2|5|1|1|0|Faux|Faux|Faux||0|0|", 8, T("")},
                    FieldCase{"2|5|1|1|0|Faux|Faux|Faux||0|0|", 10, T("0")},
                    FieldCase{"2|5|1|1|0|Faux|Faux|Faux||0|0|", 11, kFailed},
                    FieldCase{"2|5|1|1|0|Faux|Faux|Faux||0|0|", 12, kFailed},
                    FieldCase{"2|5|1|1|0|Faux|Faux|Faux||0|0|", 40, kFailed},
                    // A trailing field without its separator does not exist.
                    FieldCase{"2|5|3-4", 1, T("5")}, FieldCase{"2|5|3-4", 2, kFailed},
                    FieldCase{"noseparator", 0, kFailed}, FieldCase{"|", 0, T("")},
                    FieldCase{"|", 1, kFailed}, FieldCase{"||x|", 2, T("x")},
                    FieldCase{"3|12|4|2|1|Vrai|Faux|Vrai|Dô ré|1|13|Am|Vrai|", 8, T("Dô ré")},
                    FieldCase{"3|12|4|2|1|Vrai|Faux|Vrai|Dô ré|1|13|Am|Vrai|", 12, T("Vrai")}),
    [](const testing::TestParamInfo<PlaceholderFields::ParamType>& info) {
        // Several records are asked for the same field, so the case index is what keeps the names
        // unique.
        return CaseName("Record", info.index) + "_Field" + CaseNumber(info.param.field);
    });

TEST_F(RecordFields, EmptyRecordGivesEmptyTextWithoutJournal) {
    // Record 3 was never filled. For an empty record the field number does not matter: 30 gives
    // empty text, where a filled record that short would fail.
    for (int field : {0, 1, 12, 30}) {
        EXPECT_EQ(ExtractNote(score, 3, field, errors), LooseValue::Text(QString())) << field;
    }
    EXPECT_EQ(errors.Journal(), QString());
    EXPECT_EQ(prompts.Beeps(), 0);
}

TEST_F(RecordFields, SkippedFieldMayHold10000CharactersButNotMore) {
    const QString sep{QChar(kFieldSeparator)};
    // The limit applies to the field passed over on the way to field 2, not to the length of the
    // whole record.
    EXPECT_EQ(Field("2" + sep + QString(10000, u'x') + sep + "y" + sep, 2), LooseValue::Text("y"));
    EXPECT_EQ(errors.Journal(), QString());

    EXPECT_EQ(Field("2" + sep + QString(10001, u'x') + sep + "y" + sep, 2), kFailed);
    // The journal holds a single line, which confirms that the first call, at exactly 10000
    // characters, added none.
    EXPECT_EQ(errors.Journal(), "* Brisalto - " + kEndless2 + "2). Cause: boucle sans fin.\r\n");
    EXPECT_EQ(prompts.Beeps(), 1);
}

TEST_F(RecordFields, FieldWithoutSeparatorPastTheGuardFails) {
    const QString sep{QChar(kFieldSeparator)};
    // Field 1 is never closed and runs past the guard, so field 3 is not reached.
    EXPECT_EQ(Field("2" + sep + QString(20000, u'x'), 3), kFailed);
    EXPECT_EQ(errors.Journal(), "* Brisalto - " + kEndless2 + "3). Cause: boucle sans fin.\r\n");
}

TEST_F(RecordFields, IndexOutsideThePartitionIsAnUnknownCause) {
    // 5001 is the first index past the last record and -1 the first below the range. Both are
    // refused with a message and a beep of their own, and the journal keeps them in call order.
    EXPECT_EQ(ExtractNote(score, 5001, 0, errors), kFailed);
    EXPECT_EQ(ExtractNote(score, -1, 0, errors), kFailed);
    EXPECT_EQ(errors.Journal(),
              "* Brisalto - Une erreur s'est produite dans la fonction ExtractNote(5001, 0). "
              "Cause inconnu.\r\n"
              "* Brisalto - Une erreur s'est produite dans la fonction ExtractNote(-1, 0). "
              "Cause inconnu.\r\n");
    EXPECT_EQ(prompts.Beeps(), 2);
}

TEST_F(RecordFields, Record5000IsReadable) {
    // The upper bound is inclusive: the last record can be read like the others.
    score.Partition[kLastRecord] = Rec("2|7|");
    EXPECT_EQ(ExtractNote(score, kLastRecord, 1, errors), LooseValue::Text("7"));
}

TEST_F(RecordFields, FieldMinusOneSplitsAndGivesZero) {
    score.Partition[2] = kSlotPlaceholderRecord;
    // A marker in the first entry after the eleven fields, 0 to 10, of the placeholder record; the
    // split must not touch it.
    score.NoteFields[11] = QStringLiteral("before");
    // Field -1 asks for the whole record: the fields go to score.NoteFields and the return value
    // is the number 0, not a text.
    EXPECT_EQ(ExtractNote(score, 2, -1, errors), LooseValue::Number(0));
    const char* expected[] = {"2", "5", "1", "1", "0", "Faux", "Faux", "Faux", "", "0", "0"};
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(score.NoteFields[k], QString::fromUtf8(expected[k])) << k;
    }
    EXPECT_EQ(score.NoteFields[11], "before") << "entries past the record keep their content";
    EXPECT_EQ(errors.Journal(), QString());
}

TEST_F(RecordFields, SplitOfEmptyRecordLeavesNoteFields) {
    score.NoteFields[0] = QStringLiteral("kept");
    // An empty record changes nothing, so NoteFields still describes whatever was split before. A
    // caller cannot take its content as proof that the record had any.
    ExtractNoteAll(score, 4, errors);
    EXPECT_EQ(score.NoteFields[0], "kept");
    EXPECT_EQ(errors.Journal(), QString());
}

TEST_F(RecordFields, SplitOverwritesShorterAndLongerFieldsAlike) {
    score.Partition[2] = Rec("4|18|10|2|3|Vrai|Faux|Faux|un texte assez long|3|25|C7|Vrai|");
    ExtractNoteAll(score, 2, errors);
    const QString copyOfText = score.NoteFields[8];
    // Four closed fields, "1", "2" and two empty ones, so only entries 0 to 3 are replaced. Entry
    // 4 and those after it still come from the thirteen-field record.
    score.Partition[3] = Rec("1|2|||");
    ExtractNoteAll(score, 3, errors);
    EXPECT_EQ(score.NoteFields[0], "1");
    EXPECT_EQ(score.NoteFields[1], "2");
    EXPECT_EQ(score.NoteFields[2], "");
    EXPECT_EQ(score.NoteFields[3], "");
    EXPECT_EQ(score.NoteFields[4], "3") << "entries past the record keep the previous split";
    EXPECT_EQ(score.NoteFields[8], "un texte assez long");
    EXPECT_EQ(copyOfText, "un texte assez long") << "a copy taken by a caller is not touched by later splits";
}

TEST_F(RecordFields, SplitIgnoresTextAfterTheLastSeparator) {
    score.NoteFields[2] = QStringLiteral("old");
    // "tail" is not closed by a separator, so it is no field and entry 2 keeps its old text.
    score.Partition[2] = Rec("2|5|tail");
    ExtractNoteAll(score, 2, errors);
    EXPECT_EQ(score.NoteFields[0], "2");
    EXPECT_EQ(score.NoteFields[1], "5");
    EXPECT_EQ(score.NoteFields[2], "old");
}

TEST_F(RecordFields, SplitReadsTwentySixFieldsOfTheMidiImport) {
    QString record;
    // Entries 0 to 25 are written, so NoteFields needs room for at least 26.
    for (int k = 0; k < 26; ++k) {
        record += QString::number(k) + QChar(kFieldSeparator);
    }
    score.Partition[2] = record;
    ExtractNoteAll(score, 2, errors);
    for (int k = 0; k < 26; ++k) {
        EXPECT_EQ(score.NoteFields[k], QString::number(k));
    }
}

TEST_F(RecordFields, SplitOfNineHundredNinetyNineCharactersIsWhole) {
    // 998 characters of text then the separator: the 999th character closes field 1.
    score.Partition[2] = Rec("2|") + QString(996, u'x') + QChar(kFieldSeparator);
    // 2 + 996 + 1 characters. The check keeps the test on the boundary: one character more and the
    // split would hit its guard.
    ASSERT_EQ(score.Partition[2].size(), 999);
    ExtractNoteAll(score, 2, errors);
    EXPECT_EQ(score.NoteFields[1], QString(996, u'x'));
    EXPECT_EQ(errors.Journal(), QString());
    EXPECT_EQ(prompts.Beeps(), 0);
}

TEST_F(RecordFields, SplitStopsAtTheThousandthCharacter) {
    score.NoteFields[1] = QStringLiteral("old");
    // Field 1 would be closed by the 1000th character, which the split never reads.
    score.Partition[2] = Rec("9|") + QString(997, u'x') + QChar(kFieldSeparator) + Rec("z|");
    // "9|" and 997 letters fill positions 0 to 998, which puts the closing separator at position
    // 999, the thousandth character.
    ASSERT_EQ(score.Partition[2].at(999), QChar(kFieldSeparator));
    ExtractNoteAll(score, 2, errors);
    EXPECT_EQ(score.NoteFields[0], "9") << "entries filled before the guard stay";
    EXPECT_EQ(score.NoteFields[1], "old");
    // The split has no field number, so the place after the comma stays empty. Its limit counts
    // the whole record, while ExtractNote counts the characters of one field.
    EXPECT_EQ(errors.Journal(),
              "* Brisalto - Une erreur s'est produite dans la fonction ExtractNoteAll(2, ). "
              "Cause: boucle sans fin.\r\n");
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(RecordFields, SplitOfIndexOutsideThePartitionIsAnUnknownCause) {
    // The range check comes with its own message, "Cause inconnu.", as in ExtractNote.
    ExtractNoteAll(score, 6000, errors);
    EXPECT_EQ(
        errors.Journal(),
        "* Brisalto - Une erreur s'est produite dans la fonction ExtractNoteAll(6000, ). Cause inconnu.\r\n");
    EXPECT_EQ(prompts.Beeps(), 1);
}

TEST_F(RecordFields, TrueFalseRecordReadsLikeVraiFaux) {
    const QString french = Rec("3|9|4|2|0|Vrai|Faux|Vrai||0|0||Faux|");
    QString english = french;
    english.replace(QStringLiteral("Vrai"), QStringLiteral("True"))
        .replace(QStringLiteral("Faux"), QStringLiteral("False"));
    // These are the four fields of the record that hold a truth value; the others are numbers or
    // empty.
    for (int field : {5, 6, 7, 12}) {
        score.Partition[2] = french;
        score.Partition[3] = english;
        const std::optional<bool> fromFrench = ExtractNote(score, 2, field, errors).ToBool();
        const std::optional<bool> fromEnglish = ExtractNote(score, 3, field, errors).ToBool();
        // Without this check two values that both failed to convert would compare equal and the
        // test would pass.
        ASSERT_TRUE(fromFrench.has_value());
        EXPECT_EQ(fromFrench, fromEnglish) << field;
    }
    score.Partition[3] = english;
    ExtractNoteAll(score, 3, errors);
    EXPECT_EQ(TextToBool(score.NoteFields[5]), true);
    EXPECT_EQ(TextToBool(score.NoteFields[6]), false);
}

// A failed read is the number -1, which converts to true. A caller that only asks for the flag
// cannot tell a failure from "Vrai".
TEST_F(RecordFields, FailureReadsAsMinusOneAndTrue) {
    const LooseValue failed = Field(Rec("2|"), 5);
    EXPECT_EQ(failed.ToInt(), -1);
    EXPECT_EQ(failed.ToBool(), true);
}

TEST(FirstEmptyRecord, EndsTheScoreAtTheFirstEmptyEvent) {
    ScoreState score;
    EXPECT_EQ(FirstEmptyRecord(score), 2) << "records 0 and 1 do not count";
    score.Partition[2] = kSlotPlaceholderRecord;
    score.Partition[3] = kSlotPlaceholderRecord;
    // Record 5 is filled but record 4 is not: the first gap ends the score, and what lies behind
    // it is not counted.
    score.Partition[5] = kSlotPlaceholderRecord;
    EXPECT_EQ(FirstEmptyRecord(score), 4);
    for (int i = 2; i <= kLastRecord; ++i) {
        score.Partition[i] = kSlotPlaceholderRecord;
    }
    // With no empty record left, the result lies past the last one, so it has to be checked before
    // it is used as an index.
    EXPECT_EQ(FirstEmptyRecord(score), kRecordCount);
}

} // namespace
