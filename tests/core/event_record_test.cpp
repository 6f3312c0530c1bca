// The typed event reader on short and odd records: which fields a record gives and what they read.
#include "core/event_record.h"
#include "core/score.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace {

// A record from its fields, each followed by "¤"; `tail` is appended as is.
QString Record(const QStringList& fields, const QString& tail = QString()) {
    QString record;
    for (const QString& field : fields) {
        record += field + QChar(kFieldSeparator);
    }
    return record + tail;
}

// The 13 fields as read, one a blank apart: a number, V/F for a boolean, a text in quotes, and "-" for
// a field the record does not give (followed by what it reads when that is not 0, false or empty).
std::string Describe(const EventFields& e) {
    QStringList out;
    const auto number = [&](EventField f, int value) {
        out << (e.Has(f)     ? QString::number(value)
                : value == 0 ? QStringLiteral("-")
                             : u'-' + QString::number(value));
    };
    const auto flag = [&](EventField f, bool value) {
        const QString word = value ? QStringLiteral("V") : QStringLiteral("F");
        out << (e.Has(f) ? word : value ? u'-' + word : QStringLiteral("-"));
    };
    const auto text = [&](EventField f, const QString& value) {
        out << (e.Has(f) ? u'"' + value + u'"' : u'-' + value);
    };
    number(EventField::Kind, e.Kind);
    number(EventField::Position, e.Position);
    text(EventField::Holes, e.Holes);
    number(EventField::Breath, e.Breath);
    number(EventField::Accidental, e.Accidental);
    flag(EventField::Dotted, e.Dotted);
    flag(EventField::Rest, e.Rest);
    flag(EventField::Triplet, e.Triplet);
    text(EventField::Text, e.Text);
    number(EventField::Effect, e.Effect);
    number(EventField::BarLine, e.BarLine);
    text(EventField::Chord, e.Chord);
    flag(EventField::Slur, e.Slur);
    return out.join(u' ').toStdString();
}

struct RecordCase {
    const char* name;
    QString record;
    const char* expected;
    int fieldCount;
};

class EventRecordRead : public ::testing::TestWithParam<RecordCase> {};

TEST_P(EventRecordRead, GivesEachFieldTypedOrNotAtAll) {
    const EventFields e = ReadEventRecord(GetParam().record);
    EXPECT_EQ(Describe(e), GetParam().expected);
    EXPECT_EQ(e.FieldCount, GetParam().fieldCount);
    EXPECT_FALSE(e.Truncated);
}

INSTANTIATE_TEST_SUITE_P(
    Records, EventRecordRead,
    ::testing::Values(
        RecordCase{
            "CommittedNote",
            Record({"3", "11", "5", "2", "1", "Vrai", "Faux", "Faux", "haut", "2", "13", "Am", "Vrai"}),
            "3 11 \"5\" 2 1 V F F \"haut\" 2 13 \"Am\" V", 13},
        RecordCase{"SlotPlaceholderOf11Fields", kSlotPlaceholderRecord, "2 5 \"1\" 1 0 F F F \"\" 0 0 - -",
                   11},
        RecordCase{"MissingTrailingFields", Record({"3", "9", "4"}), "3 9 \"4\" - - - - - - - - - -", 3},
        RecordCase{"TextAfterTheLastSeparatorIsNoField", Record({"2"}, QStringLiteral("5")),
                   "2 - - - - - - - - - - - -", 1},
        RecordCase{"EmptyFields", Record({"", "", "", "", "", "", "", "", "", "", "", "", ""}),
                   "- - \"\" - - - - - \"\" - - \"\" -", 13},
        RecordCase{
            "NonNumericValues",
            Record({"x", "dix", "4", "souffle", "?", "oui", "non", "1/3", "", "a", "b", "", "peut-être"}),
            "- - \"4\" - - - - - \"\" - - \"\" -", 13},
        RecordCase{
            "TrueAndFalseOfTheMidiImport",
            Record({"3", "10", "", "0", "0", "False", "False", "True", "", "0", "0", "", "False", "", ""}),
            "3 10 \"\" 0 0 F F V \"\" 0 0 \"\" F", 15},
        RecordCase{"BooleansInAnyCaseOrAsNumbers",
                   Record({"2", "10", "", "0", "0", "TRUE", "faux", "-1", "", "0", "0", "", "0"}),
                   "2 10 \"\" 0 0 V F V \"\" 0 0 \"\" F", 13},
        RecordCase{
            "NumbersWithBlanksSignsAndDecimals",
            Record({" 2 ", "+10", "", "2.5", "-1", "Faux", "Faux", "Faux", "", "1e1", "0", "", "Faux"}),
            "2 10 \"\" 2 -1 F F F \"\" 10 0 \"\" F", 13},
        RecordCase{"NumberTooLargeFor16Bits",
                   Record({"40000", "10", "", "0", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"}),
                   "- 10 \"\" 0 0 F F F \"\" 0 0 \"\" F", 13},
        RecordCase{"EmptyRecord", QString(), "- - - - - - - - - - - - -", 0}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(EventRecordReach, TheSplitReachStopsBeforeThe1000thCharacterTheWholeReachDoesNot) {
    const QString record =
        Record({"1", "10", "", "0", "0", "Faux", "Faux", "Faux", QString(1000, u'a'), "0", "1", "", "Vrai"});
    const EventFields split = ReadEventRecord(record, RecordReach::Split);
    EXPECT_TRUE(split.Truncated);
    EXPECT_EQ(split.FieldCount, 8);
    EXPECT_FALSE(split.Has(EventField::Text));
    EXPECT_FALSE(split.Has(EventField::BarLine));
    const EventFields whole = ReadEventRecord(record);
    EXPECT_FALSE(whole.Truncated);
    EXPECT_EQ(whole.Text.size(), 1000);
    EXPECT_EQ(whole.BarLine, 1);
    EXPECT_TRUE(whole.Slur);
}

TEST(RecordFieldsCut, GivesTheTextOfEveryFieldAndEmptyPastTheEnd) {
    const RecordFields fields(Record({"10", "3", "4", "0020000", "", "", "", "", "", "3", "21"}));
    EXPECT_EQ(fields.Count(), 11);
    EXPECT_EQ(fields.Text(3), QStringLiteral("0020000"));
    EXPECT_EQ(fields.Text(9), QStringLiteral("3"));
    EXPECT_TRUE(fields.Present(10));
    EXPECT_FALSE(fields.Present(11));
    EXPECT_EQ(fields.Text(11), QString());
}

} // namespace
