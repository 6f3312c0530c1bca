// The score text: records joined with "§", and the split that reads them back and checks the format.
#include "core/score.h"
#include "files/score_text.h"

#include <gtest/gtest.h>

namespace {

// Kept as a string for joining; kSep[0] gives the character where a run of separators is built.
const QString kSep = QString(QChar(kRecordSeparator));

// The last record gets its separator too, since a record without one does not count as read. A
// count of 0 gives an empty text.
QString Records(int count, const QString& record) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += record + kSep;
    }
    return text;
}

// A full-size partition with a known content. Records that the split leaves alone can then be told
// from those it wrote.
std::vector<QString> Filled(const QString& record) {
    return std::vector<QString>(kRecordCount, record);
}

TEST(ScoreText, NewScoreIsTheTwoDefaultRecordsThenOnlySeparators) {
    ScoreState score;
    score.Partition[0] = kDefaultPropertiesRecord;
    score.Partition[1] = kDefaultSignatureRecord;
    // Two separators follow the default records and 4999 stand for the empty ones, 5001 in all,
    // which is kRecordCount.
    const QString expected =
        kDefaultPropertiesRecord + kSep + kDefaultSignatureRecord + kSep + QString(4999, kSep[0]);
    EXPECT_EQ(ScoreText(score), expected);
}

TEST(ScoreText, EveryRecordInOrderEachFollowedBySeparator) {
    ScoreState score;
    // Numbering the records from 0 to 5000 makes a swapped, lost or repeated record visible at
    // either end of the text.
    for (int i = 0; i < kRecordCount; ++i) {
        score.Partition[i] = QString::number(i);
    }
    const QString text = ScoreText(score);
    EXPECT_EQ(text.count(kSep), kRecordCount);
    EXPECT_TRUE(text.startsWith(QStringLiteral("0§1§2§")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("4999§5000§")));
}

TEST(ScoreText, SplitGivesBackWhatWasJoined) {
    ScoreState score;
    // Accents, field separators and a line break inside a record must survive the round trip. Only
    // the record separator divides the text.
    score.Partition[0] = QStringLiteral("Titre é¤Auteur¤\r\nligne 2¤");
    score.Partition[1] = kDefaultSignatureRecord;
    score.Partition[2] = QStringLiteral("2¤5¤1¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    // The target starts with other content, so the comparison of whole partitions also proves that
    // the empty records were written.
    std::vector<QString> partition = Filled(QStringLiteral("old"));
    const ScoreSplit split = SplitScoreText(ScoreText(score), partition);
    EXPECT_TRUE(split.formatValid);
    EXPECT_EQ(split.recordsRead, kRecordCount);
    EXPECT_EQ(partition, score.Partition);
}

// recordsRead is also the index of the first record that must keep its former content.
struct SplitCase {
    const char* name;
    QString text;
    bool formatValid;
    int recordsRead;
};

class ScoreSplitTest : public testing::TestWithParam<SplitCase> {};

// The case texts do not contain a record "old", so a record that still says so was not written.
// ASSERT stops at the first wrong record instead of reporting thousands.
TEST_P(ScoreSplitTest, ReadsTheRecordsBeforeTheFaultAndKeepsTheRest) {
    const SplitCase& c = GetParam();
    std::vector<QString> partition = Filled(QStringLiteral("old"));
    const ScoreSplit split = SplitScoreText(c.text, partition);
    EXPECT_EQ(split.formatValid, c.formatValid);
    EXPECT_EQ(split.recordsRead, c.recordsRead);
    for (int i = 0; i < kRecordCount; ++i) {
        if (i < c.recordsRead) {
            ASSERT_NE(partition[i], QStringLiteral("old")) << "record " << i;
        } else {
            ASSERT_EQ(partition[i], QStringLiteral("old")) << "record " << i;
        }
    }
}

// The format is valid once 5001 records have ended with a separator, and whatever follows is
// ignored. With the last separator missing, 5000 records are read and the final "r" is dropped. A
// record may have 599 characters. One of 600 stops the split after the three records before it,
// although enough good records follow to fill the partition.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreSplitTest,
    testing::Values(
        SplitCase{"Empty", QString(), false, 0},
        SplitCase{"HundredSeparators", Records(100, QStringLiteral("r")), false, 100},
        SplitCase{"AllRecords", Records(kRecordCount, QStringLiteral("r")), true, kRecordCount},
        SplitCase{"ExtraRecordsIgnored", Records(kRecordCount + 40, QStringLiteral("r")), true, kRecordCount},
        SplitCase{"TrailingTextIgnored",
                  Records(kRecordCount, QStringLiteral("r")) + QStringLiteral("\r\nno separator"), true,
                  kRecordCount},
        SplitCase{"LastSeparatorMissing",
                  Records(kRecordCount - 1, QStringLiteral("r")) + QStringLiteral("r"), false,
                  kRecordCount - 1},
        SplitCase{"Record599Characters", Records(kRecordCount, QString(599, u'x')), true, kRecordCount},
        SplitCase{"Record600CharactersStops",
                  Records(3, QStringLiteral("r")) + QString(600, u'x') + kSep +
                      Records(kRecordCount, QStringLiteral("r")),
                  false, 3}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(ScoreSplit, RecordOf599CharactersKeepsThemAll) {
    std::vector<QString> partition(kRecordCount);
    // The different last character, the 599th, shows that a record of the greatest length is not
    // cut short.
    const QString longRecord = QString(598, u'x') + QStringLiteral("¤");
    SplitScoreText(longRecord + kSep + Records(kRecordCount - 1, QString()), partition);
    EXPECT_EQ(partition[0], longRecord);
    EXPECT_EQ(partition[1], QString());
}

TEST(ScoreSplit, EmptyRecordsAreRecordsToo) {
    std::vector<QString> partition = Filled(QStringLiteral("old"));
    // Separators alone make a complete score: each one ends an empty record, which replaces the
    // old content.
    const ScoreSplit split = SplitScoreText(QString(kRecordCount, kSep[0]), partition);
    EXPECT_TRUE(split.formatValid);
    EXPECT_EQ(partition, std::vector<QString>(kRecordCount));
}

} // namespace
