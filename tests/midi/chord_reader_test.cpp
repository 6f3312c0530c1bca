// The parts of a record's chord text.
#include "midi/chord_reader.h"

#include "midi_fixture.h"
#include "support/case_name.h"

namespace midi_test {
namespace {

struct PartCase {
    int part;
    const char* expected;
};

class ExtractAccordTest : public MidiTest, public ::testing::WithParamInterface<PartCase> {};

TEST_P(ExtractAccordTest, GivesThePart) {
    Add(Ev{2, 9, false, false, false, 0, QStringLiteral("Am7/G%37%30%34%37%39%%")});
    EXPECT_EQ(ExtractAccord(score, 2, GetParam().part, errors),
              LooseValue::Text(QString::fromUtf8(GetParam().expected)));
    EXPECT_TRUE(errors.Journal().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Parts, ExtractAccordTest,
                         ::testing::Values(PartCase{0, "Am7/G"}, PartCase{1, "37"}, PartCase{3, "34"},
                                           PartCase{5, "39"}, PartCase{6, ""}),
                         [](const testing::TestParamInfo<ExtractAccordTest::ParamType>& info) {
                             return "Part" + CaseNumber(info.param.part);
                         });

TEST_F(MidiTest, ExtractAccordOfCMajor) {
    Add(Ev{2, 9, false, false, false, 0, kCMajor});
    EXPECT_EQ(ExtractAccord(score, 2, 0, errors), LooseValue::Text(QStringLiteral("C")));
    EXPECT_EQ(ExtractAccord(score, 2, 3, errors), LooseValue::Text(QStringLiteral("37")));
    EXPECT_EQ(ExtractAccord(score, 2, 5, errors), LooseValue::Text(QString()));
}

TEST_F(MidiTest, ExtractAccordWithoutChordIsEmptyWithoutReport) {
    Add(Ev{2, 9});
    EXPECT_EQ(ExtractAccord(score, 2, 3, errors), LooseValue::Text(QString()));
    EXPECT_TRUE(errors.Journal().isEmpty());
    EXPECT_EQ(prompts.Beeps(), 0);
}

TEST_F(MidiTest, ExtractAccordPastTheLastPartFails) {
    Add(Ev{2, 9, false, false, false, 0, kCMajor});
    EXPECT_EQ(ExtractAccord(score, 2, 7, errors), LooseValue::Number(-1));
    EXPECT_EQ(errors.Journal(), QStringLiteral("* Brisalto - Une erreur s'est produite dans la fonction "
                                               "ExtractAccord(2, 7). Cause inconnu.\r\n"));
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_TRUE(prompts.Asked().empty()) << "journal only";
}

TEST_F(MidiTest, ExtractAccordOfAnOverlongPartIsAnEndlessLoop) {
    Add(Ev{2, 9, false, false, false, 0, QString(10001, QLatin1Char('C')) + QStringLiteral("%30%")});
    EXPECT_EQ(ExtractAccord(score, 2, 1, errors), LooseValue::Number(-1));
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral("ExtractAccord(2, 1). Cause: boucle sans fin.")));
    // A part of 10000 characters and its "%" is still read.
    score.Partition[2] = EventRecord(
        Ev{2, 9, false, false, false, 0, QString(10000, QLatin1Char('C')) + QStringLiteral("%30%")});
    EXPECT_EQ(ExtractAccord(score, 2, 1, errors), LooseValue::Text(QStringLiteral("30")));
}

} // namespace
} // namespace midi_test
