// ImportHrm: version-1 scores written here, imported into records, key signature and bar lines.
#include "files/hrm_document.h"
#include "files/score_text.h"
#include "hrm_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace hrm_test {
namespace {

// Every score ends with one more symbol, the event the import removes.
const QString kEnd = Symbol(30, 600, QStringLiteral("Noire"));

TEST(ImportHrm, ADottedNoireAtColumnFourTakesItsCell) {
    HrmHarness h;
    h.Import(HrmText(QStringLiteral("Air"), QStringLiteral("Moi"),
                     {Symbol(4, 540, QStringLiteral("Noire"), true), kEnd},
                     {TabLine({QStringLiteral("1X1"), QStringLiteral("2X1"), QStringLiteral("3X1"),
                               QStringLiteral("4X1")})}));
    const QStringList f = h.Fields(2);
    EXPECT_EQ(f[0], QStringLiteral("2"));    // noire
    EXPECT_EQ(f[1], QStringLiteral("8"));    // 540 / 60 - 1
    EXPECT_EQ(f[2], QStringLiteral("4"));    // hole 4
    EXPECT_EQ(f[3], QStringLiteral("2"));    // version-1 1 is a draw
    EXPECT_EQ(f[5], QStringLiteral("Vrai")); // dotted
    EXPECT_EQ(f[6], QStringLiteral("Faux"));
    EXPECT_TRUE(h.score.Partition[3].isEmpty()); // the last symbol's event is removed
}

struct KindCase {
    std::string name;
    QString symbol;
    int kind;
    bool rest;
};

class SymbolKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(SymbolKindTest, GivesItsKindAndRest) {
    HrmHarness h;
    // A blanche first, so that a name outside the list shows the kind it repeats.
    h.Import(HrmText(QStringLiteral("T"), QStringLiteral("A"),
                     {Symbol(1, 600, QStringLiteral("Blanche")), Symbol(2, 600, GetParam().symbol), kEnd},
                     {TabLine({})}));
    const QStringList f = h.Fields(3);
    ASSERT_GE(f.size(), 13);
    EXPECT_EQ(f[0].toInt(), GetParam().kind);
    EXPECT_EQ(f[6], GetParam().rest ? QStringLiteral("Vrai") : QStringLiteral("Faux"));
    EXPECT_EQ(f[1], QStringLiteral("9"));
}

INSTANTIATE_TEST_SUITE_P(Symbols, SymbolKindTest,
                         ::testing::Values(KindCase{"Ronde", QStringLiteral("Ronde"), 0, false},
                                           KindCase{"Blanche", QStringLiteral("Blanche"), 1, false},
                                           KindCase{"Noire", QStringLiteral("Noire"), 2, false},
                                           KindCase{"Croche", QStringLiteral("Croche"), 3, false},
                                           KindCase{"DblCroche", QStringLiteral("DblCroche"), 4, false},
                                           KindCase{"Soupir", QStringLiteral("Soupir"), 2, true},
                                           KindCase{"DemiSoupir", QStringLiteral("DemiSoupir"), 3, true},
                                           KindCase{"UnknownRepeatsTheKind", QStringLiteral("Inconnu"), 1,
                                                    false}),
                         [](const auto& info) { return info.param.name; });

struct CellCase {
    std::string name;
    QString cell;
    QString holes;
    int breath;
};

class TablatureCellTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(TablatureCellTest, GivesHolesAndBreath) {
    HrmHarness h;
    h.Import(HrmText(QStringLiteral("T"), QStringLiteral("A"),
                     {Symbol(2, 600, QStringLiteral("Noire")), kEnd},
                     {TabLine({QStringLiteral("XX0"), GetParam().cell})}));
    const QStringList f = h.Fields(2);
    EXPECT_EQ(f[2], GetParam().holes);
    EXPECT_EQ(f[3].toInt(), GetParam().breath);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, TablatureCellTest,
    ::testing::Values(CellCase{"OneDigitBlow", QStringLiteral("3X2"), QStringLiteral("3"), 1},
                      CellCase{"OneDigitDraw", QStringLiteral("4X1"), QStringLiteral("4"), 2},
                      CellCase{"TwoDigits", QStringLiteral("101"), QStringLiteral("10"), 2},
                      CellCase{"Empty", QStringLiteral("XX2"), QString(), 0},
                      CellCase{"BreathNotADigit", QStringLiteral("5Xa"), QStringLiteral("5"), 0},
                      CellCase{"BreathOutsideTheCodes", QStringLiteral("5X7"), QStringLiteral("5"), 0},
                      // A separator in the cell would split the record.
                      CellCase{"HoleNotANumber", QStringLiteral("\u00A4X1"), QString(), 2}),
    [](const auto& info) { return info.param.name; });

TEST(ImportHrm, ASharpBeforeANoteElsewhereBelongsToTheKey) {
    HrmHarness h;
    // Sharp at position 6 (y 420), then a note at position 10 (y 660).
    h.Import(HrmText(QStringLiteral("T"), QStringLiteral("A"),
                     {Symbol(1, 420, QStringLiteral("Dièse")), Symbol(2, 660, QStringLiteral("Noire")), kEnd},
                     {TabLine({})}));
    EXPECT_TRUE(h.score.KeySharps[1]); // F, the first sharp
    EXPECT_EQ(h.Fields(2)[4], QStringLiteral("0"));
    EXPECT_EQ(h.Fields(1)[3], QStringLiteral("1000000")); // and record 1 says so
}

TEST(ImportHrm, ASharpAtTheNotesPositionIsItsAccidental) {
    HrmHarness h;
    h.Import(HrmText(QStringLiteral("T"), QStringLiteral("A"),
                     {Symbol(1, 420, QStringLiteral("Dièse")), Symbol(2, 420, QStringLiteral("Noire")), kEnd},
                     {TabLine({})}));
    EXPECT_FALSE(h.score.KeySharps[1]);
    EXPECT_EQ(h.Fields(2)[4], QStringLiteral("1"));
    EXPECT_EQ(h.Fields(2)[1], QStringLiteral("6"));
}

TEST(ImportHrm, FlatsGoToTheKeyAndNaturalsAreDropped) {
    HrmHarness h;
    // Flat at position 10 (B, the first flat), flat at 7 (E, the second), natural at 8, then notes.
    h.Import(HrmText(QStringLiteral("T"), QStringLiteral("A"),
                     {Symbol(1, 660, QStringLiteral("Bémol")), Symbol(2, 480, QStringLiteral("Bémol")),
                      Symbol(3, 540, QStringLiteral("Bécar")), Symbol(4, 600, QStringLiteral("Noire")),
                      Symbol(5, 540, QStringLiteral("Bécar")), Symbol(6, 540, QStringLiteral("Noire")), kEnd},
                     {TabLine({})}));
    // Each accidental is resolved by the next symbol: B by the flat at 7, E by the natural at 8.
    EXPECT_TRUE(h.score.KeyFlats[1]);
    EXPECT_TRUE(h.score.KeyFlats[2]);
    EXPECT_EQ(h.Fields(1)[3], QStringLiteral("2200000"));
    EXPECT_EQ(h.Fields(2)[4], QStringLiteral("0")); // the natural at 8 before a note at 9: dropped
    EXPECT_EQ(h.Fields(3)[4], QStringLiteral("3")); // the natural at 8 before a note at 8
}

TEST(ImportHrm, AccidentalsAtTheStartOfALineAreTheKeySignature) {
    HrmHarness h;
    // After the line break: sharp at 6 (F) and sharp at 9 (C); the note at 9 would take the second.
    h.Import(HrmText(QStringLiteral("T"), QStringLiteral("A"),
                     {Symbol(1, 600, QStringLiteral("Noire")), LineBreak(),
                      Symbol(1, 420, QStringLiteral("Dièse")), Symbol(2, 600, QStringLiteral("Dièse")),
                      Symbol(3, 600, QStringLiteral("Noire")), Symbol(4, 600, QStringLiteral("Dièse")),
                      Symbol(5, 600, QStringLiteral("Noire")), kEnd},
                     {TabLine({QStringLiteral("1X2")}),
                      TabLine({QStringLiteral("XX0"), QStringLiteral("XX0"), QStringLiteral("6X1")})}));
    EXPECT_TRUE(h.score.KeySharps[1]);
    EXPECT_EQ(h.Fields(3)[4], QStringLiteral("0")); // first note of the line: no accidental
    EXPECT_EQ(h.Fields(3)[2], QStringLiteral("6")); // cell 3 of line 2
    EXPECT_EQ(h.Fields(4)[4], QStringLiteral("1")); // later on the line: its sharp
    EXPECT_EQ(h.Fields(2)[2], QStringLiteral("1")); // cell 1 of line 1
}

TEST(ImportHrm, BarLinesGoOnTheNoteBeforeThem) {
    HrmHarness h;
    h.Import(
        HrmText(QStringLiteral("T"), QStringLiteral("A"),
                {Symbol(1, 600, QStringLiteral("Ligne")), Symbol(2, 600, QStringLiteral("Noire")),
                 Symbol(3, 600, QStringLiteral("Noire")), Symbol(4, 600, QStringLiteral("Ligne")),
                 Symbol(5, 600, QStringLiteral("Blanche")), Symbol(6, 600, QStringLiteral("Ligne")), kEnd},
                {TabLine({})}));
    EXPECT_EQ(h.Fields(1)[10], QStringLiteral("1")); // before the first note: after the signature
    EXPECT_EQ(h.Fields(2)[10], QStringLiteral("0"));
    EXPECT_EQ(h.Fields(3)[10], QStringLiteral("1"));
    EXPECT_EQ(h.Fields(4)[10], QStringLiteral("1"));
    EXPECT_EQ(h.Fields(4)[0], QStringLiteral("1"));
    EXPECT_TRUE(h.score.Partition[5].isEmpty());
}

TEST(ImportHrm, WritesThePropertiesAndRemovesTheLastEvent) {
    HrmHarness h;
    h.Import(
        HrmText(QStringLiteral("Le titre"), QStringLiteral("L'auteur"),
                {Symbol(1, 600, QStringLiteral("Noire")), Symbol(2, 660, QStringLiteral("Croche")), kEnd},
                {TabLine({})}, QStringLiteral("Des infos")));
    EXPECT_EQ(h.score.Partition[0], QStringLiteral("Le titre¤L'auteur¤¤¤Des infos¤120¤"));
    EXPECT_EQ(h.score.Tempo, 120);
    EXPECT_FALSE(h.score.Partition[3].isEmpty());
    EXPECT_TRUE(h.score.Partition[4].isEmpty());
    EXPECT_EQ(FirstEmptyRecord(h.score), 4);
    EXPECT_EQ(h.host.commits, 3);
    EXPECT_TRUE(h.core.ScoreLoaded);
    EXPECT_TRUE(h.core.Interactive);
    EXPECT_TRUE(h.core.Dirty);
    EXPECT_EQ(h.host.closed, 1);
    // No spacing field: the spacing setting applies.
    EXPECT_EQ(h.Fields(0).size(), 7);
}

TEST(ImportHrm, ReplacesTheEventsOfTheScoreBefore) {
    HrmHarness h;
    for (int i = 2; i < 30; ++i) {
        h.score.Partition[i] = QStringLiteral("2¤9¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    }
    h.score.KeyFlats[1] = true;
    h.score.Partition[1] = QStringLiteral("10¤3¤4¤2000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤");
    h.Import(HrmText(QStringLiteral("T"), QStringLiteral("A"),
                     {Symbol(1, 600, QStringLiteral("Noire")), kEnd}, {TabLine({})}));
    EXPECT_EQ(FirstEmptyRecord(h.score), 3);
    // The key of the score before goes too; its time signature stays.
    EXPECT_FALSE(h.score.KeyFlats[1]);
    EXPECT_EQ(h.score.Partition[1], QStringLiteral("10¤3¤4¤0000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤"));
}

TEST(ImportHrm, ProgressFollowsTheColumnsOverTheLines) {
    HrmHarness h;
    h.Import(HrmText(QStringLiteral("T"), QStringLiteral("A"),
                     {Symbol(15, 600, QStringLiteral("Noire")), LineBreak(),
                      Symbol(30, 600, QStringLiteral("Noire")), kEnd},
                     {TabLine({}), TabLine({})}));
    // (30 b - 30 + x) x 100 / 60: 25 at column 15 of line 1, 1 at the break (column 1), 100 at column 30 of
    // line 2.
    EXPECT_EQ(h.host.progress, (std::vector<int>{25, 1, 100, 100}));
    EXPECT_EQ(h.host.opened, 0); // ImportHrmText works on a text already read
}

TEST(ImportHrm, NumbersThatAreNoNumbersReadAsZero) {
    HrmHarness h;
    QString symbol = Symbol(2, 600, QStringLiteral("Noire"));
    symbol.replace(1, 6, QStringLiteral("abcdef")); // column and coordinate
    h.Import(HrmText(QStringLiteral("T"), QStringLiteral("A"), {symbol, kEnd},
                     {TabLine({QStringLiteral("4X1")})}));
    // Coordinate 0 gives position 0 / 60 - 1; column 0 has no cell.
    EXPECT_EQ(h.Fields(2)[1], QStringLiteral("-1"));
    EXPECT_EQ(h.Fields(2)[2], QString());
}

TEST(ImportHrm, SeparatorsInTheTextsDoNotShiftTheFields) {
    HrmHarness h;
    h.Import(HrmText(QStringLiteral("A¤B§C"), QStringLiteral("D"), {kEnd}, {}));
    EXPECT_EQ(h.Fields(0)[0], QStringLiteral("ABC"));
    EXPECT_EQ(h.Fields(0)[1], QStringLiteral("D"));
}

TEST(ImportHrm, TextsKeepTheLengthsThePropertiesAllow) {
    HrmHarness h;
    // A document without sections: its whole text is the title.
    h.Import(QString(5000, u'T'));
    EXPECT_EQ(h.Fields(0)[0], QString(100, u'T'));
    h.Import(HrmText(QString(300, u't'), QString(300, u'a'), {kEnd}, {}, QString(300, u'i')));
    EXPECT_EQ(h.Fields(0)[0].size(), 100);
    EXPECT_EQ(h.Fields(0)[1].size(), 100);
    EXPECT_EQ(h.Fields(0)[4].size(), 200);
    // The score written out reads back whole.
    std::vector<QString> again(kRecordCount);
    EXPECT_TRUE(SplitScoreText(ScoreText(h.score), again).formatValid);
}

TEST(ImportHrm, AnUnreadableFileIsReportedAndChangesNothing) {
    HrmHarness h;
    h.score.Partition[2] = QStringLiteral("keep¤");
    ImportHrm(h.scope, QStringLiteral("/nonexistent/air.hrm"));
    EXPECT_EQ(h.score.Partition[2], QStringLiteral("keep¤"));
    EXPECT_EQ(h.score.Partition[0], kDefaultPropertiesRecord);
    EXPECT_EQ(h.host.opened, 1);
    EXPECT_EQ(h.host.closed, 1);
    ASSERT_FALSE(h.prompts.Asked().empty());
    EXPECT_TRUE(h.prompts.Asked().back().text.contains(QStringLiteral("/nonexistent/air.hrm")));
}

TEST(SplitHrmSections, StopsNearTheEndAndTakesAnUnendedLastSection) {
    EXPECT_EQ(SplitHrmSections(QStringLiteral("a%b%\r\n")), (std::vector<QString>{"a", "b"}));
    EXPECT_EQ(SplitHrmSections(QStringLiteral("a%b%cde")), (std::vector<QString>{"a", "b", "cde"}));
    EXPECT_EQ(SplitHrmSections(QStringLiteral("a%b%c")), (std::vector<QString>{"a", "b"}));
    EXPECT_EQ(SplitHrmSections(QStringLiteral("abc")), (std::vector<QString>{"abc"}));
    EXPECT_TRUE(SplitHrmSections(QString()).empty());
}

TEST(ReadHrmText, ReadsSymbolsWhileElevenCharactersRemain) {
    const QString symbols = Symbol(1, 600, QStringLiteral("Noire")) + QStringLiteral("S2X600XNoire");
    EXPECT_EQ(ReadHrmText(QStringLiteral("t%a%") + symbols + QStringLiteral("%%")).symbols.size(), 2u);
    const QString cut = Symbol(1, 600, QStringLiteral("Noire")) + QStringLiteral("S2X600XNoi");
    EXPECT_EQ(ReadHrmText(QStringLiteral("t%a%") + cut + QStringLiteral("%%")).symbols.size(), 1u);
}

} // namespace
} // namespace hrm_test

namespace hrm_test {
namespace {

struct Row {
    int kind;
    int position;
    const char* holes;
    int breath;
    bool rest;
    bool dotted;
    int bar;
};

// A version-1 document as a rich-text file, read from the disk.
TEST(ImportHrm, ReadsARichTextFile) {
    HrmHarness h;
    ImportHrm(h.scope, QStringLiteral(BRIS_SOURCE_DIR "/tests/files/fixtures/clair_de_lune.hrm"));
    EXPECT_EQ(h.host.opened, 1);
    EXPECT_EQ(h.host.closed, 1);
    EXPECT_EQ(h.Fields(0)[0], QStringLiteral("Au clair de la lune"));
    EXPECT_EQ(h.Fields(0)[4], QStringLiteral("Une chanson"));
    EXPECT_EQ(h.Fields(1)[3], QStringLiteral("1000000"));
    const Row rows[] = {
        {2, 9, "4", 1, false, false, 0}, {2, 9, "4", 1, false, false, 0}, {2, 9, "4", 1, false, false, 0},
        {2, 8, "4", 2, false, false, 1}, {1, 7, "5", 1, false, false, 0}, {1, 8, "4", 2, false, false, 1},
        {3, 9, "4", 1, false, false, 0}, {3, 7, "5", 1, false, false, 0}, {2, 8, "", 0, true, false, 0},
        {0, 9, "4", 1, false, true, 0},
    };
    for (int i = 0; i < 10; ++i) {
        const QStringList f = h.Fields(2 + i);
        ASSERT_GE(f.size(), 13) << "record " << 2 + i;
        EXPECT_EQ(f[0].toInt(), rows[i].kind) << "record " << 2 + i;
        EXPECT_EQ(f[1].toInt(), rows[i].position) << "record " << 2 + i;
        EXPECT_EQ(f[2], QLatin1String(rows[i].holes)) << "record " << 2 + i;
        EXPECT_EQ(f[3].toInt(), rows[i].breath) << "record " << 2 + i;
        EXPECT_EQ(f[4], QStringLiteral("0")) << "record " << 2 + i;
        EXPECT_EQ(f[5] == QStringLiteral("Vrai"), rows[i].dotted) << "record " << 2 + i;
        EXPECT_EQ(f[6] == QStringLiteral("Vrai"), rows[i].rest) << "record " << 2 + i;
        EXPECT_EQ(f[10].toInt(), rows[i].bar) << "record " << 2 + i;
    }
    EXPECT_EQ(FirstEmptyRecord(h.score), 12);
}

} // namespace
} // namespace hrm_test
