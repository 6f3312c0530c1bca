// The File menu: the backup before a score is replaced, the unsaved-changes question, the dialogs.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "files/backup.h"
#include "files/file_menu.h"
#include "files/score_text.h"
#include "platform/rich_text.h"
#include "support/recording_edit_cursor.h"
#include "support/test_app.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kSaveQuestion = QStringLiteral("Voulez-vous enregistrer les modification apportées ?");
const QString kEdited = QStringLiteral("2¤9¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");

class FileMenuTest : public testing::Test {
protected:
    FileMenuTest() {
        InitialiseState(t.app, false);
        t.app.score.Partition[2] = kEdited;
        t.app.core.ScoreLoaded = true;
        t.app.core.Dirty = true;
        t.prompts.ClearRecord();
    }
    QString Backup() { return ReadRichText(t.ReadFile(BackupPath(t.app.programFolder))); }
    QString FileText(const QString& path) const { return ReadRichText(t.ReadFile(path)); }
    bool EditedScoreShown() const { return t.app.score.Partition[2] == kEdited; }

    TestApp t;
    RecordingEditCursor cursor{t};
};

struct AnswerCase {
    const char* name;
    int answer;
    bool saved;    // the score went to the chosen file
    bool replaced; // the score was replaced by a new one
};

class NouveauQuestionTest : public FileMenuTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(NouveauQuestionTest, BackupFirstThenTheQuestionDecides) {
    const AnswerCase& c = GetParam();
    const QString chosen = t.Path(QStringLiteral("chosen.bsl"));
    const QString edited = ScoreText(t.app.score);
    t.prompts.QueueAnswer(c.answer);
    if (c.answer == AnswerYes) {
        t.fileDialogs.saveAnswers << chosen;
    }
    MenuNouveau(FilesScopeOf(t.app));
    ASSERT_FALSE(t.prompts.Asked().empty());
    EXPECT_EQ(t.prompts.Asked()[0].text, kSaveQuestion);
    EXPECT_EQ(t.prompts.Asked()[0].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(t.prompts.Asked()[0].icon, PromptIcon::Question);
    // Written before the question: a backup taken after the reset would hold the empty score.
    EXPECT_EQ(Backup(), edited);
    EXPECT_EQ(t.app.core.LastAnswer, c.answer);
    EXPECT_EQ(QFile::exists(chosen), c.saved);
    if (c.saved) {
        EXPECT_EQ(FileText(chosen), edited);
    }
    EXPECT_EQ(EditedScoreShown(), !c.replaced);
    EXPECT_EQ(t.app.core.SaveCancelled, !c.replaced);
    if (c.replaced) {
        EXPECT_EQ(t.app.score.Partition[0], kDefaultPropertiesRecord);
        EXPECT_TRUE(t.app.core.ScoreLoaded);
        EXPECT_FALSE(t.app.core.Dirty);
        EXPECT_EQ(t.view.calls.mid(t.view.calls.size() - 2),
                  (QStringList{QStringLiteral("RedrawScore"), QStringLiteral("SelectNote 2 shown")}));
    } else {
        EXPECT_TRUE(t.app.core.Dirty);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, NouveauQuestionTest,
                         testing::Values(AnswerCase{"Yes", AnswerYes, true, true},
                                         AnswerCase{"No", AnswerNo, false, true},
                                         AnswerCase{"Cancel", AnswerCancel, false, false}),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FileMenuTest, NouveauOnUnchangedScoreAsksNothing) {
    t.app.core.Dirty = false;
    MenuNouveau(FilesScopeOf(t.app));
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_TRUE(t.app.score.Partition[2].isEmpty());
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_EQ(t.view.statusPanels[2], QStringLiteral("Sauvegarde automatique effectué !"));
}

TEST_F(FileMenuTest, YesThenCancelledSaveDialogKeepsTheScore) {
    t.prompts.QueueAnswer(AnswerYes);
    MenuNouveau(FilesScopeOf(t.app));
    EXPECT_EQ(t.fileDialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(EditedScoreShown());
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(t.app.core.SaveCancelled);
}

TEST_F(FileMenuTest, YesSavesToTheCurrentFileWithoutDialog) {
    const QString current = t.Path(QStringLiteral("current.bsl"));
    t.app.core.CurrentFile = current;
    const QString edited = ScoreText(t.app.score);
    t.prompts.QueueAnswer(AnswerYes);
    Nouveau(FilesScopeOf(t.app), false);
    EXPECT_TRUE(t.fileDialogs.saveRequests.empty());
    EXPECT_EQ(FileText(current), edited);
    EXPECT_TRUE(t.app.core.CurrentFile.isEmpty());
}

class OuvrirQuestionTest : public FileMenuTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(OuvrirQuestionTest, QuestionThenDialogThenTheChosenFile) {
    const AnswerCase& c = GetParam();
    const QString edited = ScoreText(t.app.score);
    const QString other = t.WriteFile(QStringLiteral("other.bsl"),
                                      WriteRichText(QStringLiteral("Autre¤A¤¤¤¤80¤¤") + QString(5000, u'§')));
    const QString chosen = t.Path(QStringLiteral("chosen.bsl"));
    t.prompts.QueueAnswer(c.answer);
    if (c.answer == AnswerYes) {
        t.fileDialogs.saveAnswers << chosen;
    }
    t.fileDialogs.openAnswers << other;
    MenuOuvrir(FilesScopeOf(t.app));
    EXPECT_EQ(Backup(), edited);
    EXPECT_EQ(t.prompts.Asked()[0].text, kSaveQuestion);
    EXPECT_EQ(QFile::exists(chosen), c.saved);
    if (c.replaced) {
        ASSERT_EQ(t.fileDialogs.openRequests.size(), 1u);
        EXPECT_EQ(t.fileDialogs.openRequests[0].title, QStringLiteral("Ouvrir"));
        EXPECT_EQ(t.fileDialogs.openRequests[0].filter, QStringLiteral("Fichiers Brisalto 2 (*.bsl)|*.bsl"));
        EXPECT_TRUE(t.fileDialogs.openRequests[0].fileName.isEmpty());
        EXPECT_TRUE(t.view.calls.contains(QStringLiteral("HideEditBox")));
        EXPECT_EQ(t.app.score.Partition[0], QStringLiteral("Autre¤A¤¤¤¤80¤¤"));
        EXPECT_EQ(t.app.core.CurrentFile, other);
        EXPECT_EQ(t.app.score.Tempo, 80);
    } else {
        t.fileDialogs.openAnswers.clear();
        EXPECT_TRUE(t.fileDialogs.openRequests.empty());
        EXPECT_TRUE(EditedScoreShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, OuvrirQuestionTest,
                         testing::Values(AnswerCase{"Yes", AnswerYes, true, true},
                                         AnswerCase{"No", AnswerNo, false, true},
                                         AnswerCase{"Cancel", AnswerCancel, false, false}),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FileMenuTest, CancelledOpenDialogLeavesAnEmptyUnloadedScore) {
    t.prompts.QueueAnswer(AnswerNo);
    MenuOuvrir(FilesScopeOf(t.app));
    EXPECT_EQ(t.fileDialogs.openRequests.size(), 1u);
    EXPECT_FALSE(t.app.core.ScoreLoaded);
    EXPECT_TRUE(t.app.score.Partition[2].isEmpty());
    EXPECT_EQ(t.app.score.Partition[0], kDefaultPropertiesRecord);
    EXPECT_TRUE(t.app.core.CurrentFile.isEmpty());
}

TEST_F(FileMenuTest, EnregistrerSousAsksForNameWithTheScoreFilter) {
    const QString chosen = t.Path(QStringLiteral("nom.bsl"));
    t.fileDialogs.saveAnswers << chosen;
    MenuEnregistrerSous(FilesScopeOf(t.app));
    ASSERT_EQ(t.fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(t.fileDialogs.saveRequests[0].title, QStringLiteral("Enregistrer"));
    EXPECT_EQ(t.fileDialogs.saveRequests[0].filter, QStringLiteral("Fichiers Brisalto 2 (*.bsl)|*.bsl"));
    EXPECT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(t.app.core.CurrentFile, chosen);
    EXPECT_FALSE(t.app.core.Dirty);
    EXPECT_TRUE(t.prompts.Asked().empty());
}

TEST_F(FileMenuTest, EnregistrerSousCancelled) {
    MenuEnregistrerSous(FilesScopeOf(t.app));
    EXPECT_TRUE(t.app.core.SaveCancelled);
    EXPECT_TRUE(t.app.core.Dirty);
}

struct OverwriteCase {
    const char* name;
    int answer;
    bool written;
};

class OverwriteTest : public FileMenuTest, public testing::WithParamInterface<OverwriteCase> {};

TEST_P(OverwriteTest, ExistingFileAsksBeforeReplacing) {
    const QString path = t.WriteFile(QStringLiteral("exists.bsl"), "previous");
    t.fileDialogs.saveAnswers << path;
    t.prompts.QueueAnswer(GetParam().answer);
    MenuEnregistrerSous(FilesScopeOf(t.app));
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Le fichier ") + path +
                                             QStringLiteral(" existe déja. Voulez-vous le remplacer ?"));
    EXPECT_EQ(t.prompts.Asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(t.prompts.Asked()[0].icon, PromptIcon::Warning);
    if (GetParam().written) {
        EXPECT_EQ(FileText(path), ScoreText(t.app.score));
        EXPECT_FALSE(t.app.core.SaveCancelled);
    } else {
        EXPECT_EQ(t.ReadFile(path), QByteArray("previous"));
        EXPECT_TRUE(t.app.core.SaveCancelled);
        EXPECT_TRUE(t.app.core.Dirty);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, OverwriteTest,
                         testing::Values(OverwriteCase{"Yes", AnswerYes, true},
                                         OverwriteCase{"No", AnswerNo, false}),
                         [](const testing::TestParamInfo<OverwriteCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
