// ExtractAccord: the parts of a record's chord text, and its journal lines on texts it cannot read.
#include "core/chords.h"

#include "core/errors.h"
#include "core/score.h"
#include "support/case_name.h"
#include "support/fake_prompts.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// An event record of 13 fields whose field 11 is `chord`.
QString EventWithChord(const QString& chord) {
    // Each field, the last one included, is followed by the separator. The two separators in a row
    // after the third Faux leave field 8, the text, empty, which puts the chord at index 11.
    const QChar s(kFieldSeparator);
    return QStringLiteral("2") + s + "10" + s + "4" + s + "1" + s + "0" + s + "Faux" + s + "Faux" + s +
           "Faux" + s + s + "0" + s + "0" + s + chord + s + "Faux" + s;
}

class ExtractAccordTest : public ::testing::Test {
protected:
    // Stores the chord in record 2 before reading it, which is why the expected journal lines name
    // ExtractAccord(2, part).
    LooseValue Part(const QString& chord, int part) {
        score.Partition[2] = EventWithChord(chord);
        return ExtractAccord(score, 2, part, errors);
    }
    // Each report ends with a newline, so counting newlines counts reports.
    int JournalLines() const { return static_cast<int>(errors.Journal().count(QLatin1Char('\n'))); }

    // Must stay declared before errors, which is built from it: members are initialised in
    // declaration order.
    FakePrompts prompts;
    ErrorReporter errors{prompts};
    ScoreState score;
};

// Part 0 is the chord name and the higher numbers are the pieces that follow it, each closed by a
// percent sign.
struct PartCase {
    const char* chord;
    int part;
    const char* expected;
};

class ExtractAccordPartTest : public ExtractAccordTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(ExtractAccordPartTest, GivesThePartAsText) {
    const PartCase c = GetParam();
    const LooseValue value = Part(QString::fromUtf8(c.chord), c.part);
    // Even a part made of digits, such as 30, comes back as text. That keeps it distinct from the
    // number -1 used for failures.
    EXPECT_EQ(value, LooseValue::Text(QString::fromUtf8(c.expected)));
    EXPECT_TRUE(errors.Journal().isEmpty());
    EXPECT_EQ(prompts.Beeps(), 0);
}

// The C chord has seven closed parts: C, 30, 34, 37, 30 and two empty ones. Parts 5 and 6 are
// therefore valid and empty. A wholly empty chord gives empty text for part 0 and part 4 alike,
// without an error.
INSTANTIATE_TEST_SUITE_P(
    Parts, ExtractAccordPartTest,
    ::testing::Values(PartCase{"C%30%34%37%30%%%", 0, "C"}, PartCase{"C%30%34%37%30%%%", 1, "30"},
                      PartCase{"C%30%34%37%30%%%", 3, "37"}, PartCase{"C%30%34%37%30%%%", 4, "30"},
                      PartCase{"C%30%34%37%30%%%", 5, ""}, PartCase{"C%30%34%37%30%%%", 6, ""},
                      PartCase{"Am7/G%37%30%34%37%39%%", 0, "Am7/G"},
                      PartCase{"Am7/G%37%30%34%37%39%%", 5, "39"}, PartCase{"", 0, ""}, PartCase{"", 4, ""}),
    [](const testing::TestParamInfo<ExtractAccordPartTest::ParamType>& info) {
        // The same chord appears with several parts, so index and part number go into the name;
        // test names must be unique.
        return CaseName("Chord", info.index, info.param.chord) + "_Part" + CaseNumber(info.param.part);
    });

TEST_F(ExtractAccordTest, EmptyRecordGivesEmptyTextWithoutReport) {
    // Nothing was written to record 7. An empty record counts as having no chord, not as a record
    // with a missing field.
    EXPECT_EQ(ExtractAccord(score, 7, 0, errors), LooseValue::Text(QString()));
    EXPECT_TRUE(errors.Journal().isEmpty());
}

struct FailureCase {
    const char* chord;
    int part;
    const char* journal;
};

class ExtractAccordFailureTest : public ExtractAccordTest,
                                 public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ExtractAccordFailureTest, BeepsReportsAndGivesMinusOne) {
    const FailureCase c = GetParam();
    EXPECT_EQ(Part(QString::fromUtf8(c.chord), c.part), LooseValue::Number(-1));
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_TRUE(errors.Journal().contains(QString::fromUtf8(c.journal))) << errors.Journal().toStdString();
    EXPECT_EQ(JournalLines(), 1);
    // Code 0 is journal only: no message box.
    EXPECT_TRUE(prompts.Asked().empty());
}

// A part exists only if a percent sign closes it. C alone has none, and C%30% closes parts 0 and
// 1, so asking for 2 fails. The seven-part text ends at part 6, so 7 is out of range, as is -1.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ExtractAccordFailureTest,
    ::testing::Values(
        // A name without its "%".
        FailureCase{"C", 0, "Une erreur s'est produite dans la fonction ExtractAccord(2, 0). Cause inconnu."},
        // A short text: fewer parts than asked for.
        FailureCase{"C%30%", 2,
                    "Une erreur s'est produite dans la fonction ExtractAccord(2, 2). Cause inconnu."},
        FailureCase{"C%30%34%37%30%%%", 7, "ExtractAccord(2, 7). Cause inconnu."},
        FailureCase{"C%30%34%37%30%%%", -1, "ExtractAccord(2, -1). Cause inconnu."}),
    [](const testing::TestParamInfo<ExtractAccordFailureTest::ParamType>& info) {
        return CaseName("Chord", info.index, info.param.chord) + "_Part" + CaseNumber(info.param.part);
    });

TEST_F(ExtractAccordTest, PartLongerThanTheGuardWhileSkippingIsAnEndlessLoop) {
    // One character more than the guard of 10000 allows. Part 1 is requested so that the long name
    // has to be skipped, which is where the guard acts.
    const QString longName(10001, QLatin1Char('X'));
    EXPECT_EQ(Part(longName + "%30%", 1), LooseValue::Number(-1));
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral(
        "Une erreur s'est produite dans la fonction ExtractAccord(2, 1). Cause: boucle sans fin.")))
        << errors.Journal().toStdString();
}

TEST_F(ExtractAccordTest, PartOfExactlyTheGuardWithItsSeparatorIsRead) {
    // The boundary on the accepted side: 10000 characters and then the separator are still
    // skipped, and part 1 is read as 30.
    const QString name(10000, QLatin1Char('X'));
    EXPECT_EQ(Part(name + "%30%", 1), LooseValue::Text(QStringLiteral("30")));
    EXPECT_TRUE(errors.Journal().isEmpty());
}

TEST_F(ExtractAccordTest, LongTextWithoutSeparatorWhileSkippingIsAnEndlessLoop) {
    // There is no separator at all, but the guard trips before the end of the text is reached. The
    // cause is therefore the endless loop and not the unknown cause that a short text gets.
    EXPECT_EQ(Part(QString(10002, QLatin1Char('X')), 3), LooseValue::Number(-1));
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral("ExtractAccord(2, 3). Cause: boucle sans fin.")));
}

TEST_F(ExtractAccordTest, RecordWithoutChordFieldIsReportedOnceByTheFieldReader) {
    // With 11 fields the last index is 10, so field 11 is missing. ExtractNote reports that, and
    // ExtractAccord passes on -1 without adding a second line.
    score.Partition[3] = kSlotPlaceholderRecord; // 11 fields
    EXPECT_EQ(ExtractAccord(score, 3, 0, errors), LooseValue::Number(-1));
    EXPECT_EQ(JournalLines(), 1);
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral("ExtractNote(3, 11)")))
        << errors.Journal().toStdString();
}

TEST_F(ExtractAccordTest, ChordTextPartReadsATextAlreadyTaken) {
    // No score is passed, so the 9 does not select a record to read; it appears as the record
    // number in the error line below. Part 2 is 39, after the name and 36.
    EXPECT_EQ(ChordTextPart(QStringLiteral("F#m7%36%39%31%34%36%%"), 9, 2, errors),
              LooseValue::Text(QStringLiteral("39")));
    EXPECT_EQ(ChordTextPart(QStringLiteral("F#m7"), 9, 0, errors), LooseValue::Number(-1));
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral("ExtractAccord(9, 0). Cause inconnu.")));
}

} // namespace
