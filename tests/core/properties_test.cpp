// The score properties of record 0: fields, missing fields and their messages, the spacing fallback.
#include "core/errors.h"
#include "core/score.h"
#include "support/case_name.h"
#include "support/fake_prompts.h"
#include "support/memory_settings.h"

#include <gtest/gtest.h>

namespace {

// Checks how ExtractPropriété reads one field of the separator-delimited record 0, and what it
// leaves behind when it cannot. Each test fills score.Partition[0], mostly through Rec, which
// swaps the readable "|" for the real separator, then calls Property and compares the LooseValue.
// The recorded boxes, beeps, journal text and setting reads then tell the outcomes apart: plain
// text, the number -1 with a box and a journal line, or a silent fallback to a setting. GoogleTest
// builds a new fixture for each test, so these records start empty.
QString Rec(const char* fields) {
    return QString::fromUtf8(fields).replace(u'|', QChar(kFieldSeparator));
}

class Properties : public testing::Test {
protected:
    // 175 is the spacing of no record below (they hold 200, 180 and 90), so a result of 175 can
    // only come from the setting.
    Properties() { settings.Set(DefaultBeatWidth, QStringLiteral("175")); }

    // Calls share the fixture state, so boxes, beeps and setting reads add up when a test asks for
    // several fields.
    LooseValue Property(int field) { return ExtractPropriété(score, field, errors, settings); }

    FakePrompts prompts;
    // Must stay declared after prompts: members are built in declaration order and the reporter is
    // constructed from it.
    ErrorReporter errors{prompts};
    MemorySettings settings;
    ScoreState score;
};

TEST_F(Properties, NewScoreGivesTitleAuthorAndEmptyFields) {
    score.Partition[0] = kDefaultPropertiesRecord;
    EXPECT_EQ(Property(0), LooseValue::Text("Nouveau titre"));
    EXPECT_EQ(Property(1), LooseValue::Text("Auteur"));
    EXPECT_EQ(Property(5), LooseValue::Text(QString()));
    EXPECT_EQ(Property(6), LooseValue::Text(QString())) << "a present but empty spacing is not the default";
    // Empty text here, and not -1, means that the default record closes at least 24 fields, 0 to
    // 23.
    EXPECT_EQ(Property(23), LooseValue::Text(QString()));
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_EQ(errors.Journal(), QString());
}

TEST_F(Properties, DialogRecordGivesAllSevenFields) {
    // The last "|" matters: it closes field 6. The line break inside field 4 is ordinary text,
    // since only the separator ends a field.
    score.Partition[0] = Rec("Blues en sol|Moi|Lent|Hohner Marine Band en C|ligne 1\nligne 2|90|200|");
    const char* expected[] = {"Blues en sol",     "Moi", "Lent", "Hohner Marine Band en C",
                              "ligne 1\nligne 2", "90",  "200"};
    for (int field = 0; field < 7; ++field) {
        EXPECT_EQ(Property(field), LooseValue::Text(QString::fromUtf8(expected[field]))) << field;
    }
    // A spacing present in the record is used as it is, without consulting the setting.
    EXPECT_EQ(settings.Reads(), 0);
}

// A wholly empty record is a case of its own: no field counts as missing, so there is no error,
// and even field 6 gives empty text and not the default setting.
TEST_F(Properties, EmptyRecordZeroGivesEmptyText) {
    EXPECT_EQ(Property(0), LooseValue::Text(QString()));
    EXPECT_EQ(Property(6), LooseValue::Text(QString()));
    EXPECT_EQ(settings.Reads(), 0);
    EXPECT_EQ(errors.Journal(), QString());
}

struct MissingCase {
    int field;
    const char* detail;
};

class MissingProperty : public Properties, public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingProperty, ShowsTheCauseAndGivesMinusOne) {
    const MissingCase& c = GetParam();
    // "Titre" has no separator, so not even field 0 is closed. "Titre|Auteur|" closes fields 0 and
    // 1, which makes every field from 2 on missing.
    score.Partition[0] = c.field < 2 ? Rec("Titre") : Rec("Titre|Auteur|");
    EXPECT_EQ(Property(c.field), LooseValue::Number(-1));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    const AskedPrompt& box = prompts.Asked()[0];
    EXPECT_EQ(box.title, "Brisalto - Erreur #20");
    EXPECT_EQ(box.text, "Une erreur s'est produite dans la fonction ExtractPropriété(" +
                            QString::number(c.field) + "). Cause: " + QString::fromUtf8(c.detail) +
                            " Pour corriger l'erreur rendez-vous dans le menu partition / propriétés.");
    EXPECT_EQ(box.icon, PromptIcon::Warning);
    // The journal line is the same for all the cases; only the box names the field and its cause.
    EXPECT_EQ(errors.Journal(), "* Brisalto - Propriété incorrect.\r\n");
    EXPECT_EQ(prompts.Beeps(), 1);
}

// Field 6 is left out because its absence is no error. Fields 4, 7 and 30 have no cause of their
// own and share "inconnu.".
INSTANTIATE_TEST_SUITE_P(Cases, MissingProperty,
                         testing::Values(MissingCase{0, "Titre incorrect."},
                                         MissingCase{1, "Auteur incorrect."},
                                         MissingCase{2, "Commentaires incorects."},
                                         MissingCase{3, "Harmonica utilisé incorrect."},
                                         MissingCase{4, "inconnu."}, MissingCase{5, "Tempo incorrect."},
                                         MissingCase{7, "inconnu."}, MissingCase{30, "inconnu."}),
                         [](const testing::TestParamInfo<MissingProperty::ParamType>& info) {
                             return "Field" + CaseNumber(info.param.field);
                         });

TEST_F(Properties, MissingSpacingFallsBackToTheDefaultSettingSilently) {
    score.Partition[0] = Rec("Titre|Auteur|");
    EXPECT_EQ(Property(6), LooseValue::Text("175"));
    // One read shows that the value came from the setting; the checks after it show that this
    // missing field, unlike the others, raises no error.
    EXPECT_EQ(settings.Reads(), 1);
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_EQ(prompts.Beeps(), 0);
    EXPECT_EQ(errors.Journal(), QString());
}

TEST_F(Properties, SpacingWithoutItsSeparatorFallsBackToo) {
    // "180" is not closed by a separator, so field 6 does not exist. "120" is closed by the
    // separator that follows it and is read normally.
    score.Partition[0] = Rec("T|A|C|H|I|120|180");
    EXPECT_EQ(Property(6), LooseValue::Text("175"));
    EXPECT_EQ(Property(5), LooseValue::Text("120"));
}

TEST_F(Properties, TitleHoldingTheSeparatorShiftsTheAuthor) {
    // The title was meant to be "Avant|Après". Nothing escapes the separator, so each later field
    // moves up by one: 90, written as field 5, is read as field 6.
    score.Partition[0] = Rec("Avant|Après|Auteur|Com|Harmo||90|150|");
    EXPECT_EQ(Property(0), LooseValue::Text("Avant"));
    EXPECT_EQ(Property(1), LooseValue::Text("Après"));
    EXPECT_EQ(Property(2), LooseValue::Text("Auteur"));
    EXPECT_EQ(Property(6), LooseValue::Text("90"));
}

TEST_F(Properties, FieldOf10000CharactersIsRead) {
    // 10000 characters is the longest field accepted, both when it is asked for and when it is
    // skipped to reach field 1.
    const QString longTitle(10000, u't');
    score.Partition[0] = longTitle + QChar(kFieldSeparator) + Rec("Auteur|");
    EXPECT_EQ(Property(0), LooseValue::Text(longTitle));
    EXPECT_EQ(Property(1), LooseValue::Text("Auteur"));
    EXPECT_EQ(errors.Journal(), QString());
}

struct EndlessCase {
    int field;
    int skippedLength; // length of field 0
    int wantedLength;  // length of the field asked for, when it is not field 0
};

class EndlessProperty : public Properties, public testing::WithParamInterface<EndlessCase> {};

TEST_P(EndlessProperty, ReportsTheLoopWithoutBeeping) {
    const EndlessCase& c = GetParam();
    // For field 0 the first run of letters is the field asked for; for field 1 it is the one to
    // skip, and the second run is the one wanted.
    score.Partition[0] = QString(c.skippedLength, u'a') + QChar(kFieldSeparator) +
                         QString(c.wantedLength, u'b') + QChar(kFieldSeparator);
    EXPECT_EQ(Property(c.field), LooseValue::Number(-1));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, "Brisalto - Erreur #20");
    EXPECT_EQ(prompts.Asked()[0].text,
              "Une erreur s'est produite dans la fonction ExtractPropriété(" + QString::number(c.field) +
                  "). Cause: Boucle sans fin. Pour corriger l'erreur rendez-vous dans le "
                  "menu partition / propriétés.");
    // Unlike the line for a missing field, this one names the function and the field number.
    EXPECT_EQ(errors.Journal(), "* Brisalto - Boucle sans fin dans la fonction ExtractPropriété(" +
                                    QString::number(c.field) + ")\r\n");
    EXPECT_EQ(settings.Reads(), 0) << "the loop guard does not fall back, not even for the spacing";
}

// The guard is tried on the field asked for (10001 characters in field 0, then in field 1) and on
// a skipped one (10001 and 20000).
INSTANTIATE_TEST_SUITE_P(Cases, EndlessProperty,
                         testing::Values(EndlessCase{0, 10001, 0}, EndlessCase{1, 10001, 1},
                                         EndlessCase{1, 3, 10001}, EndlessCase{1, 20000, 1}),
                         [](const testing::TestParamInfo<EndlessProperty::ParamType>& info) {
                             // Three cases ask for field 1, so the skipped length is needed to
                             // keep the test names unique, as GoogleTest demands.
                             return "Field" + CaseNumber(info.param.field) + "_Skipped" +
                                    CaseNumber(info.param.skippedLength);
                         });

TEST_F(Properties, LongFieldWithoutSeparatorIsALoopNotAMissingField) {
    // Field 6 is unclosed, as in the fallback test with "180", but here the length guard trips
    // before the end of the record is reached, so the result is -1 and not the setting.
    score.Partition[0] = Rec("T|A|C|H|I|90|") + QString(10001, u'9');
    EXPECT_EQ(Property(6), LooseValue::Number(-1));
    EXPECT_EQ(errors.Journal(), "* Brisalto - Boucle sans fin dans la fonction ExtractPropriété(6)\r\n");
    EXPECT_EQ(settings.Reads(), 0);
}

TEST_F(Properties, TempoOfATwoFieldRecordShowsTheTempoCause) {
    score.Partition[0] = Rec("Titre|Auteur|");
    // Read through ToInt, a missing tempo is the plain number -1, which a caller has to tell from
    // a real tempo.
    EXPECT_EQ(Property(5).ToInt(), -1);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.contains("Tempo incorrect."));
}

} // namespace
