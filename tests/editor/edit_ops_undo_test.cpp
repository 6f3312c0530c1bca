// Undo: the snapshot of the whole score, its restore, the backup written first, and no undo before any
// snapshot.
#include "app/editor_scope_of.h"
#include "app/files_scope_of.h"
#include "edit_ops_fixture.h"

#include "editor/edit_commands.h"
#include "editor/undo.h"
#include "files/backup.h"

#include <QFile>

namespace {

TEST_F(EditOpsTest, UndoRestoresTheSnapshotWholeAndPutsTheCursorOnRecordTwo) {
    FillScore(app, 4);
    app.score.Partition[0] = QStringLiteral("Titre¤Moi¤¤¤¤90¤¤");
    const std::vector<QString> before = app.score.Partition;
    TakeUndoSnapshot(UndoScopeOf(app));
    app.score.Partition[0] = QStringLiteral("Autre¤¤");
    app.score.Partition[1] = QStringLiteral("10¤3¤4¤¤¤¤¤¤¤¤¤¤¤¤¤¤");
    app.score.Partition[3] = NumberedNote(77);
    app.score.Partition[6] = NumberedNote(78);
    app.score.CurrentNote = 5;
    MenuAnnuler(EditorScopeOf(app));
    EXPECT_EQ(app.score.Partition, before);
    EXPECT_EQ(t.view.CursorSteps().filter(QStringLiteral("SelectNote")),
              QStringList{QStringLiteral("SelectNote 2 shown")});
    EXPECT_TRUE(app.core.Dirty);
}

TEST_F(EditOpsTest, UndoTwiceRestoresTheSameStateTwiceAndTheBackupHoldsTheStateBeforeTheSecond) {
    FillScore(app, 3);
    const std::vector<QString> original = app.score.Partition;
    InsertTime(EditorScopeOf(app), 3);
    MenuAnnuler(EditorScopeOf(app));
    ASSERT_EQ(app.score.Partition, original);
    app.score.Partition[2] = NumberedNote(50); // changed without a snapshot
    MenuAnnuler(EditorScopeOf(app));
    EXPECT_EQ(app.score.Partition, original);
    EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("backup.bsl"))));
    LoadBackup(FilesScopeOf(app));
    EXPECT_EQ(EventLabels(app.score), Labels("50 2 3"));
}

TEST_F(EditOpsTest, NoSnapshotIsTakenWhileUndoIsDisabled) {
    FillScore(app, 3);
    TakeUndoSnapshot(UndoScopeOf(app));
    const std::vector<QString> snapshot = app.editOps.UndoCopy;
    app.core.UndoEnabled = false;
    app.score.Partition[2] = NumberedNote(9);
    TakeUndoSnapshot(UndoScopeOf(app));
    EXPECT_EQ(app.editOps.UndoCopy, snapshot);
}

TEST_F(EditOpsTest, UndoBeforeAnySnapshotLeavesTheScoreAlone) {
    FillScore(app, 3);
    const std::vector<QString> before = app.score.Partition;
    MenuAnnuler(EditorScopeOf(app));
    EXPECT_EQ(app.score.Partition, before);
    EXPECT_TRUE(t.view.calls.filter(QStringLiteral("SelectNote")).isEmpty());
}

TEST_F(EditOpsTest, ANewScoreForgetsTheSnapshotButKeepsTheClipboard) {
    FillScore(app, 3);
    TakeUndoSnapshot(UndoScopeOf(app));
    app.editOps.ScoreClipboard[1] = NumberedNote(1);
    app.editOps.PasteMode = PasteOver;
    InitialiseState(app, false);
    EXPECT_EQ(app.editOps.UndoCopy, std::vector<QString>(kRecordCount));
    EXPECT_EQ(app.editOps.ScoreClipboard[1], NumberedNote(1));
    EXPECT_EQ(app.editOps.PasteMode, PasteNone);
    const std::vector<QString> fresh = app.score.Partition;
    MenuAnnuler(EditorScopeOf(app));
    EXPECT_EQ(app.score.Partition, fresh);
}

TEST_F(EditOpsTest, TheStartOfTheProgramEmptiesTheClipboard) {
    app.editOps.ScoreClipboard[1] = NumberedNote(1);
    InitialiseState(app, true);
    EXPECT_EQ(app.editOps.ScoreClipboard, std::vector<QString>(kRecordCount));
}

} // namespace

namespace {

TEST_F(EditOpsTest, UndoGivesBackTheTimeSignatureOfTheRecordItRestores) {
    FillScore(app, 3);
    app.score.Partition[1] = QStringLiteral("10¤3¤4¤0000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤");
    app.score.TimeSigBeats = 3;
    TakeUndoSnapshot(UndoScopeOf(app));
    app.score.Partition[1] = QStringLiteral("10¤6¤8¤0000000¤¤¤¤¤¤3¤0¤¤¤¤¤¤");
    app.score.TimeSigBeats = 6;
    app.score.TimeSigUnit = 8;
    MenuAnnuler(EditorScopeOf(app));
    EXPECT_EQ(app.score.TimeSigBeats, 3);
    EXPECT_EQ(app.score.TimeSigUnit, 4);
}

} // namespace
