// Inserting and deleting a time: the records shifted, the cursor, the snapshot, Dirty and the limit.
#include "app/editor_scope_of.h"
#include "edit_ops_fixture.h"

#include "editor/edit_commands.h"
#include "editor/undo.h"
#include "support/case_name.h"

namespace {

const QString kLimitMessage =
    QStringLiteral("Le logiciel est limité à 5000 notes. Vous ne pouvez plus en ajouter.");

TEST_F(EditOpsTest, InsertedTimeIsTheSixteenFieldQuarterRest) {
    EXPECT_EQ(kInsertedTimeRecord, QStringLiteral("2¤15¤¤0¤0¤Faux¤Vrai¤Faux¤¤0¤¤¤¤¤¤¤"));
    EXPECT_EQ(kInsertedTimeRecord.count(QChar(0xA4)), 16);
}

TEST_F(EditOpsTest, InsertOnRecordFiveShiftsTheRestOfTheScoreUp) {
    FillScore(app, 9);
    app.score.CurrentNote = 5;
    MenuInsérerTemps(EditorScopeOf(app));
    EXPECT_EQ(Events(), Labels("1 2 3 rest 4 5 6 7 8 9"));
    EXPECT_EQ(app.score.Partition[5], kInsertedTimeRecord);
    EXPECT_EQ(app.score.Partition[11], NumberedNote(9));
    EXPECT_TRUE(app.score.Partition[12].isEmpty());
    // The selection redraws as the delivered settings say (RepaintOnChange 1).
    EXPECT_EQ(t.view.CursorSteps(),
              (QStringList{QStringLiteral("SelectNote 5 shown"), QStringLiteral("RedrawScore")}));
    EXPECT_TRUE(app.core.Dirty);
}

TEST_F(EditOpsTest, InsertOnTheEmptySlotAfterTheLastEventAppendsTheRest) {
    FillScore(app, 3);
    InsertTime(EditorScopeOf(app), 5);
    EXPECT_EQ(Events(), Labels("1 2 3 rest"));
}

TEST_F(EditOpsTest, InsertNeverTouchesTheSignatureNorLeavesAHole) {
    FillScore(app, 3);
    const std::vector<QString> before = app.score.Partition;
    for (const int index : {0, 1, 6, 4000}) {
        InsertTime(EditorScopeOf(app), static_cast<int16_t>(index));
        EXPECT_EQ(app.score.Partition, before) << "index " << index;
    }
    EXPECT_FALSE(app.core.Dirty);
}

TEST_F(EditOpsTest, InsertTakesTheUndoSnapshotOnlyWhenInteractive) {
    FillScore(app, 3);
    const std::vector<QString> before = app.score.Partition;
    InsertTime(EditorScopeOf(app), 3);
    EXPECT_EQ(app.editOps.UndoCopy, before);

    const std::vector<QString> afterFirst = app.score.Partition;
    app.core.Interactive = false;
    InsertTime(EditorScopeOf(app), 3);
    EXPECT_EQ(app.editOps.UndoCopy, before);
    EXPECT_NE(app.score.Partition, afterFirst);
    EXPECT_TRUE(t.view.CursorSteps().filter(QStringLiteral("SelectNote")).size() == 1);
}

TEST_F(EditOpsTest, InsertIntoAFullScoreShowsTheLimitAndChangesNothing) {
    FillScore(app, 4998); // records 2..4999: no slot left
    const std::vector<QString> before = app.score.Partition;
    InsertTime(EditorScopeOf(app), 10);
    EXPECT_EQ(app.score.Partition, before);
    EXPECT_TRUE(app.score.Partition[kLastRecord].isEmpty());
    EXPECT_EQ(t.prompts.Texts(), std::vector<QString>{kLimitMessage});
    EXPECT_FALSE(app.core.Dirty);
}

TEST_F(EditOpsTest, InsertFillsTheLastSlotOfTheScore) {
    FillScore(app, 4997); // records 2..4998
    InsertTime(EditorScopeOf(app), 2);
    EXPECT_EQ(app.score.Partition[2], kInsertedTimeRecord);
    EXPECT_EQ(app.score.Partition[4999], NumberedNote(4997));
    EXPECT_TRUE(app.score.Partition[kLastRecord].isEmpty());
    EXPECT_TRUE(t.prompts.Texts().empty());
}

struct DeleteCase {
    int index;
    const char* events;
    int cursor; // the record the cursor lands on
};

class DeleteTimeTest : public EditOpsTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTimeTest, ClosesTheScoreUpAndPutsTheCursorBefore) {
    FillScore(app, 9); // records 2..10
    app.score.CurrentNote = static_cast<int16_t>(GetParam().index);
    MenuSupprimerTemps(EditorScopeOf(app));
    EXPECT_EQ(Events(), Labels(GetParam().events));
    EXPECT_TRUE(app.score.Partition[10].isEmpty());
    EXPECT_TRUE(app.core.Dirty);
    // The selection's redraw (RepaintOnChange 1 in the delivered settings), then the deletion's.
    EXPECT_EQ(t.view.CursorSteps(),
              (QStringList{QStringLiteral("SelectNote %1 shown").arg(GetParam().cursor),
                           QStringLiteral("RedrawScore"), QStringLiteral("RedrawScore")}));
}

INSTANTIATE_TEST_SUITE_P(Cursor, DeleteTimeTest,
                         ::testing::Values(DeleteCase{2, "2 3 4 5 6 7 8 9", 2},
                                           DeleteCase{3, "1 3 4 5 6 7 8 9", 2},
                                           DeleteCase{4, "1 2 4 5 6 7 8 9", 3},
                                           DeleteCase{10, "1 2 3 4 5 6 7 8", 9}),
                         [](const testing::TestParamInfo<DeleteTimeTest::ParamType>& info) {
                             return "Record" + CaseNumber(info.param.index);
                         });

TEST_F(EditOpsTest, DeleteOnTheSignatureChangesNothing) {
    FillScore(app, 3);
    const std::vector<QString> before = app.score.Partition;
    app.score.CurrentNote = 1;
    MenuSupprimerTemps(EditorScopeOf(app));
    EXPECT_EQ(app.score.Partition, before);
    EXPECT_FALSE(app.core.Dirty);
}

TEST_F(EditOpsTest, DeleteOfTheLastRecordOfAFullTableEmptiesIt) {
    for (int i = 2; i <= kLastRecord; ++i)
        app.score.Partition[i] = NumberedNote(i - 1);
    DeleteTime(EditorScopeOf(app), 4999);
    EXPECT_EQ(app.score.Partition[4999], NumberedNote(4999));
    EXPECT_TRUE(app.score.Partition[kLastRecord].isEmpty());
}

TEST_F(EditOpsTest, DeleteThenUndoGivesTheScoreBack) {
    FillScore(app, 5);
    const std::vector<QString> before = app.score.Partition;
    DeleteTime(EditorScopeOf(app), 4);
    MenuAnnuler(EditorScopeOf(app));
    EXPECT_EQ(app.score.Partition, before);
}

} // namespace
