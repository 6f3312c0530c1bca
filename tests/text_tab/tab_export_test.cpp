// A score written as a text tab, and a text tab that goes out and comes back as the same records.
#include "output/text_tab/tab_writing.h"
#include "tab_fixture.h"

namespace {

TEST_F(TabTest, ExportWritesTheTitleAndOneTextLineAScoreLine) {
    Store(Import(QStringLiteral("My tune\n\n4 -4 5 -5 6 -6 -7 7 -3' -3'' (4 5) -(3 4) 5w -6/ | 4")), 6000);
    ASSERT_GE(layout.LineCount, 2);
    const QStringList lines = ScoreTabText(score, layout, model).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("My tune"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines.size() - 3, layout.LineCount);
    EXPECT_EQ(lines.mid(2).join(QLatin1Char(' ')).simplified(),
              QStringLiteral("4 -4 5 -5 | 6 -6 -7 7 | -3' -3'' (4 5) -(3 4) | 5w -6/ | 4"));
}

TEST_F(TabTest, ExportLeavesOutRestsAndHeldNotes) {
    score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    score.Partition[3] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Vrai¤");
    score.Partition[4] = QStringLiteral("2¤15¤¤0¤0¤Faux¤Vrai¤Faux¤¤0¤¤¤¤¤¤¤");
    score.Partition[5] = QStringLiteral("2¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    LayoutScore(layout, score, display, errors, 12000);
    EXPECT_EQ(ScoreTabText(score, layout, model), QStringLiteral("Nouveau titre\n\n4 -4 |\n"));
}

TEST_F(TabTest, ANoteSlurredToAnotherPitchKeepsItsTab) {
    score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    score.Partition[3] = QStringLiteral("2¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Vrai¤");
    LayoutScore(layout, score, display, errors, 12000);
    EXPECT_EQ(TabOfRecord(score, layout, model, 3), QStringLiteral("-4"));
}

TEST_F(TabTest, BendDepthIsMeasuredOnTheModel) {
    // A bent draw on hole 3 written as A4: two semitones under B4.
    score.Partition[2] = QStringLiteral("2¤11¤3¤2¤0¤Faux¤Faux¤Faux¤¤1¤0¤¤Faux¤");
    LayoutScore(layout, score, display, errors, 12000);
    EXPECT_EQ(TabOfRecord(score, layout, model, 2), QStringLiteral("-3''"));
}

TEST_F(TabTest, RoundTripGivesTheSameRecords) {
    const QString text = QStringLiteral("Round trip\n\n"
                                        "4 -4 5 -5 | 6 -6 -7 7 7 | -3' -3'' -3 -2'' (4 5) -(3 4)\n\n"
                                        "5w -6/ 4o 1 -1 2 -2 -2 |\n-3 4 | 4 4");
    const TabImport first = Import(text);
    ASSERT_TRUE(first.errors.isEmpty());
    Store(first, 5000);
    const QString exported = ScoreTabText(score, layout, model);
    const TabImport second = Import(exported);
    EXPECT_TRUE(second.errors.isEmpty()) << second.errors.join('\n').toStdString();
    EXPECT_TRUE(second.warnings.isEmpty());
    EXPECT_EQ(second.title, QStringLiteral("Round trip"));
    EXPECT_EQ(QStringList(second.records.begin(), second.records.end()),
              QStringList(first.records.begin(), first.records.end()))
        << exported.toStdString();
}

} // namespace
