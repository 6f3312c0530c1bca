// Leaving the program: "Quitter" and the closing of the main window, their questions and the settings
// written.
#include "app/application.h"
#include "app/exit.h"
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "files/file_menu.h"
#include "files/score_file.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_main_view.h"
#include "support/fake_prompts.h"
#include "support/memory_settings.h"
#include "support/test_app.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSaveQuestion = QStringLiteral("Voulez-vous enregistrer les modification apportées ?");

// What the save of "Enregistrer" can end in.
enum class SaveOutcome { Saved, Cancelled };

class ExitTest : public ::testing::Test {
protected:
    ExitTest() {
        settings.Set(CleanExit, QStringLiteral("OPEN"));
        app.settings.Wire(settings);
        app.view.Wire(view);
        view.volumeLabel = QStringLiteral("85");
        view.quickOpenVisible = true;
        view.quickOpenFolder = QStringLiteral("/home/u/partitions");
        app.hooks.SaveBackup = [this] { ++backups; };
    }

    // The settings written, as "index=value".
    QStringList Written() const {
        QStringList written;
        for (int index : settings.Changes())
            written << QStringLiteral("%1=").arg(index) + settings.Value(index);
        return written;
    }

    MemorySettings settings = MemorySettings::WithDefaults();
    FakePrompts prompts;
    FakeFileDialogs dialogs;
    FakeMainView view;
    QTemporaryDir folder;
    Application app{folder.path(), prompts, dialogs};
    int backups = 0;

    // The score never saved has no name: "Enregistrer" asks for one, which the user gives or cancels.
    void AnswerSaveDialog(SaveOutcome outcome, const char* name) {
        app.core.CurrentFile.clear();
        dialogs.saveRequests.clear();
        dialogs.saveAnswers.clear();
        if (outcome == SaveOutcome::Saved)
            dialogs.saveAnswers << folder.filePath(QString::fromLatin1(name) + QStringLiteral(".bsl"));
    }
    int Saves() const { return int(dialogs.saveRequests.size()); }
};

TEST_F(ExitTest, QuitterOnAnUnchangedScoreAsksNothing) {
    app.core.SaveCancelled = true;
    EXPECT_TRUE(MenuQuitter(app));
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_FALSE(app.core.SaveCancelled);
    EXPECT_EQ(Written(), QStringList({"42=OK"}));
}

TEST_F(ExitTest, QuitterOnAModifiedScore) {
    struct Case {
        const char* name;
        int answer;
        SaveOutcome outcome;
        bool closes;
        int saves;
        bool dirtyAfter;
        bool saveCancelled;
        QStringList written;
    };
    const Case cases[] = {
        {"cancel", AnswerCancel, SaveOutcome::Saved, false, 0, true, true, {}},
        {"no", AnswerNo, SaveOutcome::Saved, true, 0, false, false, {"42=OK"}},
        {"yes, saved", AnswerYes, SaveOutcome::Saved, true, 1, false, false, {"42=OK"}},
        {"yes, save dialog cancelled", AnswerYes, SaveOutcome::Cancelled, false, 1, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.core.Dirty = true;
        AnswerSaveDialog(c.outcome, c.name);
        settings = MemorySettings::WithDefaults();
        prompts.ClearRecord();
        prompts.QueueAnswer(c.answer);

        EXPECT_EQ(MenuQuitter(app), c.closes);

        ASSERT_EQ(prompts.Asked().size(), 1u);
        EXPECT_EQ(prompts.Asked()[0].text, kSaveQuestion);
        EXPECT_EQ(prompts.Asked()[0].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(prompts.Asked()[0].icon, PromptIcon::Question);
        EXPECT_EQ(Saves(), c.saves);
        EXPECT_EQ(QFile::exists(folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".bsl"))),
                  c.saves == 1 && c.outcome == SaveOutcome::Saved);
        EXPECT_EQ(app.core.Dirty, c.dirtyAfter);
        EXPECT_EQ(app.core.SaveCancelled, c.saveCancelled);
        EXPECT_EQ(Written(), c.written);
    }
}

TEST_F(ExitTest, ClosingWritesTheWindowStateAndTheCleanExit) {
    EXPECT_TRUE(CloseMainWindow(app));
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_EQ(Written(), QStringList({"45=85", "42=OK", "47=Vrai", "48=/home/u/partitions"}));

    settings = MemorySettings::WithDefaults();
    view.quickOpenVisible = false;
    EXPECT_TRUE(CloseMainWindow(app));
    EXPECT_EQ(settings.Value(ShowQuickOpen), QStringLiteral("Faux"));
}

TEST_F(ExitTest, ClosingAModifiedScoreAsksAsQuitterDoes) {
    struct Case {
        const char* name;
        int answer;
        SaveOutcome outcome;
        bool closes;
        int saves;
        bool dirtyAfter;
        bool saveCancelled;
        QStringList written;
    };
    const QStringList clean = {"45=85", "42=OK", "47=Vrai", "48=/home/u/partitions"};
    const Case cases[] = {
        {"cancel", AnswerCancel, SaveOutcome::Saved, false, 0, true, true, {}},
        {"no", AnswerNo, SaveOutcome::Saved, true, 0, true, false, clean},
        {"yes, saved", AnswerYes, SaveOutcome::Saved, true, 1, false, false, clean},
        {"yes, save dialog cancelled", AnswerYes, SaveOutcome::Cancelled, false, 1, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.core.Dirty = true;
        AnswerSaveDialog(c.outcome, c.name);
        backups = 0;
        settings = MemorySettings::WithDefaults();
        prompts.ClearRecord();
        prompts.QueueAnswer(c.answer);

        EXPECT_EQ(CloseMainWindow(app), c.closes);

        ASSERT_EQ(prompts.Asked().size(), 1u);
        EXPECT_EQ(prompts.Asked()[0].text, kSaveQuestion);
        EXPECT_EQ(prompts.Asked()[0].buttons, PromptButtons::YesNoCancel);
        EXPECT_EQ(prompts.Asked()[0].icon, PromptIcon::Question);
        EXPECT_EQ(Saves(), c.saves);
        EXPECT_EQ(QFile::exists(folder.filePath(QString::fromLatin1(c.name) + QStringLiteral(".bsl"))),
                  c.saves == 1 && c.outcome == SaveOutcome::Saved);
        EXPECT_EQ(backups, 0);
        EXPECT_EQ(app.core.Dirty, c.dirtyAfter);
        EXPECT_EQ(app.core.SaveCancelled, c.saveCancelled);
        EXPECT_EQ(Written(), c.written);
    }
}

TEST_F(ExitTest, QuitterThenTheClosingAsksOnlyOnce) {
    app.core.Dirty = true;
    prompts.QueueAnswer(AnswerNo);
    ASSERT_TRUE(MenuQuitter(app));
    CloseMainWindow(app);
    EXPECT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(settings.Value(CleanExit), QStringLiteral("OK"));
}

TEST(ExitFileTest, QuitterWithYesSavesTheScoreAndTheSettingsFileKeepsTheExit) {
    TestApp t;
    const QString path = t.Path(QStringLiteral("morceau.bsl"));
    t.app.core.CurrentFile = path;
    t.app.score.Partition[0] = kDefaultPropertiesRecord;
    t.app.score.Partition[1] = kDefaultSignatureRecord;
    t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.core.Dirty = true;
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    t.view.volumeLabel = QStringLiteral("64");
    t.view.quickOpenFolder = QStringLiteral("/srv/musique");
    t.prompts.QueueAnswer(AnswerYes);

    ASSERT_TRUE(MenuQuitter(t.app));
    CloseMainWindow(t.app);

    ASSERT_TRUE(QFile::exists(path));
    t.app.score.Partition.assign(kRecordCount, QString());
    OpenScore(FilesScopeOf(t.app), path, false);
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OK"));
    EXPECT_EQ(t.settings.ExtractParamètre(Volume).ToText(), QStringLiteral("64"));
    EXPECT_EQ(t.settings.ExtractParamètre(ShowQuickOpen).ToText(), QStringLiteral("Faux"));
    EXPECT_EQ(t.settings.ExtractParamètre(QuickOpenFolder).ToText(), QStringLiteral("/srv/musique"));
}

TEST(ExitFileTest, AClosingWhoseSaveFailsKeepsTheWindowAndTheChanges) {
    TestApp t;
    // The score's folder is gone: the save really fails.
    t.app.core.CurrentFile = t.Path(QStringLiteral("gone/morceau.bsl"));
    const QString edited = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.score.Partition[2] = edited;
    t.app.core.Dirty = true;
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    t.prompts.QueueAnswer(AnswerYes);

    EXPECT_FALSE(CloseMainWindow(t.app));

    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(t.app.core.SaveCancelled);
    EXPECT_EQ(t.app.score.Partition[2], edited);
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));
    ASSERT_GE(t.prompts.Asked().size(), 2u);
    EXPECT_TRUE(
        t.prompts.Asked()[1].text.startsWith(QStringLiteral("Impossible d'enregistrer le document.")));

    // Asked again, No leaves without the changes and the exit is clean.
    t.prompts.ClearRecord();
    t.prompts.QueueAnswer(AnswerNo);
    EXPECT_TRUE(CloseMainWindow(t.app));
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OK"));
}

} // namespace
