// A run of the editor killed after its timed backup: the next start offers the backup, and Yes gives
// back the score as it was when the backup was written.
#include "app/assembly.h"
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "app/ui/program.h"
#include "files/score_file.h"
#include "support/test_app.h"

#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

const QString kRecoveryQuestion =
    QStringLiteral("La fermeture précédente de Brisalto semble ne pas s'ètre effectué correctement. "
                   "Souhaitez-vous charger la sauvegarde automatique du dernier travail en cours ?");
const QString kChangedRecord = QStringLiteral("1¤5¤6¤2¤1¤Vrai¤Faux¤Faux¤refrain¤0¤1¤¤Faux¤");

// Runs a program to its end; gives the wait status.
int RunToEnd(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// A start of the editor on `folder`, with the recovery question answered `answer`.
struct NextStart {
    NextStart(const QString& folder, int answer)
        : assembled(AssemblyParts{folder, prompts, fileDialogs}, [] {}), app(assembled.app) {
        app.view.Wire(view);
        prompts.QueueAnswer(answer);
        InitialiseState(app, true);
    }
    FakePrompts prompts;
    FakeFileDialogs fileDialogs;
    FakeMainView view;
    AssembledApplication assembled;
    Application& app;
};

class BackupCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.settings.ChangeParamètre(CleanExit, QStringLiteral("OK"));
        ScoreState& score = t.app.score;
        score.Partition[0] =
            QStringLiteral("Avant la panne¤Moi¤¤¤¤96¤170¤") + QString(17, QChar(kFieldSeparator));
        score.Partition[1] = QStringLiteral("10¤3¤4¤1¤¤¤¤¤¤3¤") + QString(17, QChar(kFieldSeparator));
        score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
        score.Partition[3] = QStringLiteral("3¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
        score.Partition[4] = QStringLiteral("3¤7¤5¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
        fixture = t.Path(QStringLiteral("avant.bsl"));
        SaveScore(FilesScopeOf(t.app), fixture, false);
        expected = score.Partition;
        expected[2] = kChangedRecord;

        const int status = RunToEnd({BRIS_BACKUP_CRASH_DRIVER, t.folder.path().toStdString(),
                                     fixture.toStdString(), kChangedRecord.toStdString()});
        ASSERT_TRUE(WIFSIGNALED(status)) << "the driver ended with status " << status;
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }

    TestApp t;
    QString fixture;
    std::vector<QString> expected;
};

TEST_F(BackupCrashTest, TheKilledRunLeftItsBackupAndItsCrashMarker) {
    EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("backup.bsl"))));
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));
}

TEST_F(BackupCrashTest, YesGivesBackTheScoreOfTheBackup) {
    NextStart start(t.folder.path(), AnswerYes);

    ASSERT_EQ(start.prompts.Asked().size(), 1u);
    EXPECT_EQ(start.prompts.Asked()[0].text, kRecoveryQuestion);
    EXPECT_EQ(start.app.score.Partition, expected);
    EXPECT_TRUE(start.app.core.ScoreLoaded);
    EXPECT_FALSE(start.app.core.Dirty);
    EXPECT_TRUE(start.app.score.KeySharps[1]);
    EXPECT_EQ(start.app.score.StrongBeatEighths, 3);
    EXPECT_EQ(start.app.score.Tempo, 96);
    EXPECT_EQ(start.view.caption, VersionCaption());
    EXPECT_EQ(start.assembled.settingsFile->ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));
}

TEST_F(BackupCrashTest, NoLeavesAnEmptyUnloadedScore) {
    NextStart start(t.folder.path(), AnswerNo);

    EXPECT_FALSE(start.app.core.ScoreLoaded);
    EXPECT_EQ(start.app.score.Partition[0], kDefaultPropertiesRecord);
    EXPECT_EQ(start.app.score.Partition[1], kDefaultSignatureRecord);
    EXPECT_TRUE(start.app.score.Partition[2].isEmpty());
    EXPECT_TRUE(start.app.core.CurrentFile.isEmpty());
}

} // namespace
