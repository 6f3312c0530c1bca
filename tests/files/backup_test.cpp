// The automatic backup: the timer, the hint, and reading the copy back.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "files/backup.h"
#include "files/file_menu.h"
#include "files/score_text.h"
#include "platform/rich_text.h"
#include "support/failing_disk.h"
#include "support/faulty_file_writer.h"
#include "support/test_app.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kHint = QStringLiteral("Sauvegarde automatique effectué !");
const QString kFailedHint = QStringLiteral(
    "Échec de la sauvegarde automatique ! Vérifiez que le disque n'est pas plein ou protégé en écriture.");

class BackupTest : public testing::Test {
protected:
    BackupTest() {
        InitialiseState(t.app, false);
        t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
        t.view.calls.clear();
    }
    QString Backup() { return ReadRichText(t.ReadFile(BackupPath(t.app.programFolder))); }
    TestApp t;
};

TEST_F(BackupTest, BackupLivesInTheProgramFolder) {
    EXPECT_EQ(BackupPath(t.app.programFolder), t.folder.path() + QStringLiteral("/backup.bsl"));
}

TEST_F(BackupTest, TimerWritesTheBackupOnTick121) {
    for (int tick = 1; tick <= 120; ++tick) {
        BackupTimerTick(FilesScopeOf(t.app));
    }
    EXPECT_FALSE(QFile::exists(BackupPath(t.app.programFolder)));
    EXPECT_EQ(t.app.core.BackupTicks, 120);
    EXPECT_TRUE(t.view.statusPanels[2].isEmpty());
    BackupTimerTick(FilesScopeOf(t.app));
    EXPECT_EQ(Backup(), ScoreText(t.app.score));
    EXPECT_EQ(t.app.core.BackupTicks, 0);
    EXPECT_EQ(t.view.statusPanels[2], kHint);
    EXPECT_FALSE(t.app.core.ScoreLoaded);
}

TEST_F(BackupTest, TimerStartsCountingAgainAfterTheBackup) {
    for (int tick = 1; tick <= 121; ++tick) {
        BackupTimerTick(FilesScopeOf(t.app));
    }
    QFile::remove(BackupPath(t.app.programFolder));
    for (int tick = 1; tick <= 120; ++tick) {
        BackupTimerTick(FilesScopeOf(t.app));
    }
    EXPECT_FALSE(QFile::exists(BackupPath(t.app.programFolder)));
    BackupTimerTick(FilesScopeOf(t.app));
    EXPECT_TRUE(QFile::exists(BackupPath(t.app.programFolder)));
}

TEST_F(BackupTest, BackupDoesNotTouchFileState) {
    t.app.core.CurrentFile = QStringLiteral("/a.bsl");
    t.app.core.Dirty = true;
    int recent = 0;
    t.app.hooks.AddRecentFile = [&](const QString&) { ++recent; };
    SaveBackup(FilesScopeOf(t.app));
    EXPECT_EQ(t.app.core.CurrentFile, QStringLiteral("/a.bsl"));
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_EQ(recent, 0);
}

TEST_F(BackupTest, FailedBackupBeepsKeepsThePreviousOneAndSaysItFailed) {
    const QByteArray previous = WriteRichText(QStringLiteral("old"));
    t.WriteFile(QStringLiteral("backup.bsl"), previous);
    FaultyFileWriter writer(FaultyFileWriter::Fault::AfterBytes, 50);
    t.app.fileWriter.Wire(writer);
    SaveBackup(FilesScopeOf(t.app));
    EXPECT_EQ(t.ReadFile(BackupPath(t.app.programFolder)), previous);
    EXPECT_EQ(t.prompts.Beeps(), 1);
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_EQ(t.view.statusPanels[2], kFailedHint);
}

// On a disk that really takes no more bytes (a child whose files cannot grow, a full tmpfs): the previous
// backup stays byte for byte and the status bar says the backup failed.
TEST_F(BackupTest, BackupOnARealFullDiskSaysItFailed) {
    const QByteArray previous = WriteRichText(QStringLiteral("old"));
    t.WriteFile(QStringLiteral("backup.bsl"), previous);
    const ChildOutcome child = RunWhereFilesCannotGrow([&] {
        SaveBackup(FilesScopeOf(t.app));
        return (t.view.statusPanels[2] + QStringLiteral("|") + QString::number(t.prompts.Beeps())).toUtf8();
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(QString::fromUtf8(child.report), kFailedHint + QStringLiteral("|1"));
    EXPECT_EQ(t.ReadFile(BackupPath(t.app.programFolder)), previous);
}

TEST(BackupOnAFullFileSystem, SaysItFailedAndKeepsThePreviousBackup) {
    FullFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    TestApp t(disk.Path(QString()));
    InitialiseState(t.app, false);
    t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    const QByteArray previous = WriteRichText(QStringLiteral("old"));
    t.WriteFile(QStringLiteral("backup.bsl"), previous);
    ASSERT_TRUE(disk.Fill());
    SaveBackup(FilesScopeOf(t.app));
    EXPECT_EQ(t.view.statusPanels[2], kFailedHint);
    EXPECT_EQ(t.ReadFile(BackupPath(t.app.programFolder)), previous);
}

TEST_F(BackupTest, LoadBackupReadsTheCopyAndShowsItInTheCaption) {
    SaveBackup(FilesScopeOf(t.app));
    const std::vector<QString> saved = t.app.score.Partition;
    InitialiseState(t.app, false);
    t.app.core.Dirty = true;
    int recent = 0;
    t.app.hooks.AddRecentFile = [&](const QString&) { ++recent; };
    LoadBackup(FilesScopeOf(t.app));
    EXPECT_EQ(t.app.score.Partition, saved);
    EXPECT_EQ(t.view.caption, QStringLiteral("Copie de sauvegarde"));
    EXPECT_EQ(t.app.core.CurrentFile, BackupPath(t.app.programFolder));
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_FALSE(t.app.core.Dirty);
    EXPECT_EQ(recent, 0);
}

TEST_F(BackupTest, LoadBackupDoesNotResetOrAsk) {
    SaveBackup(FilesScopeOf(t.app));
    t.app.core.Dirty = true;
    // The reset of a new score would empty the undo copy; the backup keeps it, and the buffer holds the
    // record the cursor stands on.
    t.app.editOps.UndoCopy[2] = QStringLiteral("2¤4¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.editOps.UndoTaken = true;
    LoadBackup(FilesScopeOf(t.app));
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_TRUE(t.app.editOps.UndoTaken);
    EXPECT_EQ(t.app.editOps.UndoCopy[2], QStringLiteral("2¤4¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, 9);
}

TEST_F(BackupTest, LoadedBackupKeepsNothingOfTheMirroredStateBefore) {
    SaveBackup(FilesScopeOf(t.app));
    t.app.score.KeySharps[1] = true;
    t.app.score.KeyFlats[2] = true;
    t.app.score.Tempo = 90;
    t.app.score.StrongBeatEighths = 5;
    t.app.score.BeatWidth = 400;
    LoadBackup(FilesScopeOf(t.app));
    EXPECT_EQ(t.app.score.KeySharps, (std::array<bool, 8>{}));
    EXPECT_EQ(t.app.score.KeyFlats, (std::array<bool, 8>{}));
    EXPECT_EQ(t.app.score.Tempo, 120);
    EXPECT_EQ(t.app.score.StrongBeatEighths, 2);
    EXPECT_EQ(t.app.score.BeatWidth, 150);
}

TEST_F(BackupTest, MissingBackupReportsCode16AndStillSetsTheCaption) {
    LoadBackup(FilesScopeOf(t.app));
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #16"));
    EXPECT_EQ(t.view.caption, QStringLiteral("Copie de sauvegarde"));
}

TEST_F(BackupTest, EnregistrerAfterRecoveryAsksForANewName) {
    SaveBackup(FilesScopeOf(t.app));
    LoadBackup(FilesScopeOf(t.app));
    const QByteArray backup = t.ReadFile(BackupPath(t.app.programFolder));
    t.app.score.Partition[3] = QStringLiteral("1¤7¤¤0¤0¤Faux¤Vrai¤Faux¤¤0¤0¤¤Faux¤");
    MenuEnregistrer(FilesScopeOf(t.app));
    EXPECT_EQ(t.fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(t.ReadFile(BackupPath(t.app.programFolder)), backup);
    EXPECT_TRUE(t.app.core.SaveCancelled);
}

TEST(BackupRecovery, StartAfterACrashOffersTheBackupAndYesLoadsIt) {
    TestApp t;
    InitialiseState(t.app, false);
    t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    SaveBackup(FilesScopeOf(t.app));
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    t.prompts.QueueAnswer(AnswerYes);
    InitialiseState(t.app, true);
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤9¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    // The version caption comes after the question.
    EXPECT_EQ(t.view.caption, VersionCaption());
}

} // namespace
