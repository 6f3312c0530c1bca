// The main window offscreen: its menus and shortcuts, captions, the journal window and the close box.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "core/ui/journal_window.h"
#include "files/command_line.h"
#include "files/score_file.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

const QString kVersionCaption = QStringLiteral("Brisalto v2.2");
const QString kNoErrors = QStringLiteral("Aucunes erreurs à signaler lors de cette session !");

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~MainWindowTest() override {
        t.app.core.Dirty = false;
        window.close();
    }

    // "caption | shortcut" of each entry of a menu that is shown, "---" for a separator.
    static QStringList Entries(const QMenu* menu) {
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                entries << QStringLiteral("---");
            else if (action->isVisible())
                entries << action->text() + QStringLiteral(" | ") + action->shortcut().toString();
        }
        return entries;
    }

    QStringList ShownMenus() const {
        QStringList shown;
        for (const QAction* action : window.menuBar()->actions())
            if (action->isVisible())
                shown << action->text();
        return shown;
    }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

TEST_F(MainWindowTest, OnlyMenusWithWorkingEntriesAreShown) {
    EXPECT_EQ(ShownMenus(), QStringList({"&Fichier", "&Edition", "&Partition", "&Note", "Effe&t",
                                         "&Assistants", "Affi&chage", "Ai&de"}));
    EXPECT_EQ(Entries(window.mnuFichier), QStringList({
                                              "Nouveau | Ctrl+N",
                                              "Ouvrir | Ctrl+O",
                                              "Enregistrer | Ctrl+S",
                                              "Enregistrer sous... | ",
                                              "Récupérer la dèrnière sauvegarde automatique | ",
                                              "Imprimer | Ctrl+P",
                                              "Configuration de l'impression... | ",
                                              "Aperçu avant impression... | ",
                                              "Importer... | ",
                                              "Exporter... | ",
                                              "---",
                                              "---",
                                              "Quitter | ",
                                          }));
    EXPECT_EQ(Entries(window.mnuAide),
              QStringList({"Voir le journal des erreurs | Ctrl+E", "Géneral | ", "Edition d'une partition | ",
                           "A propos de Brisalto... | "}));
}

TEST_F(MainWindowTest, AMenuGivenAnEntryAppearsInItsPlace) {
    // A menu left without entries disappears from the bar, and comes back in its place with one.
    window.mnuAide->clear();
    window.UpdateMenuBar();
    EXPECT_FALSE(ShownMenus().contains(QStringLiteral("Ai&de")));
    int runs = 0;
    window.AddEntry(window.mnuAide, QStringLiteral("Géneral"), QKeySequence(Qt::CTRL | Qt::Key_K),
                    [&runs] { ++runs; });
    window.UpdateMenuBar();
    EXPECT_EQ(ShownMenus(), QStringList({"&Fichier", "&Edition", "&Partition", "&Note", "Effe&t",
                                         "&Assistants", "Affi&chage", "Ai&de"}));
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
}

// Alt and each menu's letter open that menu; F10 opens the first one.
TEST_F(MainWindowTest, AccessKeysAndF10OpenTheMenus) {
    window.mnuNouveau->trigger();
    const std::pair<Qt::Key, QMenu*> keys[] = {
        {Qt::Key_F, window.mnuFichier},   {Qt::Key_E, window.mnuEdition}, {Qt::Key_P, window.mnuPartition},
        {Qt::Key_N, window.mnuNote},      {Qt::Key_T, window.mnuEffet},   {Qt::Key_A, window.mnuAssistants},
        {Qt::Key_C, window.mnuAffichage}, {Qt::Key_D, window.mnuAide}};
    // Where the keyboard is: the edit box once a score is open.
    const auto target = [this]() -> QWidget* {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : &window;
    };
    for (const auto& [key, menu] : keys) {
        QTest::keyClick(target(), key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([menu = menu] { return menu->isVisible(); }, 2000))
            << menu->title().toStdString();
        // Escape closes the menu and a second one leaves the menu bar, as the user does.
        QTest::keyClick(menu, Qt::Key_Escape);
        if (window.menuBar()->hasFocus())
            QTest::keyClick(window.menuBar(), Qt::Key_Escape);
        // The offscreen platform leaves the closed menu the active window.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    }
    QTest::keyClick(target(), Qt::Key_F10);
    EXPECT_EQ(window.menuBar()->activeAction(), window.mnuFichier->menuAction());
    EXPECT_EQ(t.app.score.Partition[2], QString()) << "the keys entered no note";
}

TEST_F(MainWindowTest, StartUpCaptionsAndStatusPanels) {
    EXPECT_EQ(window.windowTitle(), kVersionCaption);
    EXPECT_EQ(window.StatusPanel(1), QStringLiteral("Brisalto v 2.2"));
    EXPECT_EQ(window.StatusPanel(2), HintText(1));
    ASSERT_NE(window.ScoreView(), nullptr);
    EXPECT_EQ(window.ScoreView()->objectName(), QStringLiteral("pctTab"));
    EXPECT_EQ(window.centralWidget(), window.ScoreView());
}

TEST_F(MainWindowTest, ShortcutsRunTheFileCommands) {
    EXPECT_FALSE(t.app.core.ScoreLoaded);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("backup.bsl"))));

    t.fileDialogs.saveAnswers << t.Path(QStringLiteral("neuf.bsl"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(t.app.core.CurrentFile, t.Path(QStringLiteral("neuf.bsl")));
    EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("neuf.bsl"))));

    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(t.fileDialogs.openRequests.size(), 1u);
    EXPECT_EQ(t.fileDialogs.openRequests[0].title, QStringLiteral("Ouvrir"));
    EXPECT_FALSE(t.app.core.ScoreLoaded);
}

TEST_F(MainWindowTest, RecoveryEntryLoadsTheBackup) {
    t.app.score.Partition[2] = QStringLiteral("1¤7¤5¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    SaveScore(FilesScopeOf(t.app), t.Path(QStringLiteral("backup.bsl")), true);
    InitialiseState(t.app, false);
    window.mnuRécupérer->trigger();
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("1¤7¤5¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Copie de sauvegarde"));
}

TEST_F(MainWindowTest, JournalWindowShowsTheJournalAsItStands) {
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    fShowError* journal = window.JournalWindow();
    ASSERT_NE(journal, nullptr);
    EXPECT_TRUE(journal->isVisible());
    EXPECT_EQ(journal->windowTitle(), QStringLiteral("Journal des erreurs"));
    EXPECT_EQ(journal->size(), QSize(448, 120));
    EXPECT_EQ(journal->minimumSize(), journal->maximumSize());
    EXPECT_TRUE(journal->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(journal->ShownText(), kNoErrors);
    EXPECT_FALSE(t.app.core.EditFocus);

    auto* box = journal->findChild<QTextEdit*>();
    ASSERT_NE(box, nullptr);
    box->setPlainText(QStringLiteral("effacé"));
    journal->close();
    EXPECT_TRUE(t.app.core.EditFocus);

    t.app.errors.ReportError(0, QStringLiteral("Brisalto"), QStringLiteral("Premier problème"));
    t.app.errors.ReportError(30, QStringLiteral("Brisforge"), QStringLiteral("Second problème"));
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    const QStringList lines = journal->ShownText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, QStringList({"* Brisalto - Premier problème", "* Brisforge - Second problème"}));
    EXPECT_FALSE(t.app.core.EditFocus);
}

TEST_F(MainWindowTest, TheCloseBoxAsksAsQuitterAndWritesTheExitSettings) {
    t.app.core.Dirty = true;
    window.SetVolumeLabel(QStringLiteral("58"));
    t.prompts.QueueAnswer(AnswerNo);
    QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(window.JournalWindow()->isVisible());

    EXPECT_TRUE(window.close());

    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].text,
              QStringLiteral("Voulez-vous enregistrer les modification apportées ?"));
    EXPECT_EQ(t.prompts.Asked()[0].buttons, PromptButtons::YesNoCancel);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.JournalWindow()->isVisible());
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OK"));
    EXPECT_EQ(t.settings.ExtractParamètre(Volume).ToText(), QStringLiteral("58"));
}

// What keeps the window open when its close box is clicked on a modified score.
struct KeptOpenCase {
    std::string name;
    int answer;
    // The name the save dialog gives: empty cancels it; a path in a missing folder fails the write.
    QString saveAs;
};

class CloseBoxKeepsTheWindowTest : public MainWindowTest,
                                   public ::testing::WithParamInterface<KeptOpenCase> {};

TEST_P(CloseBoxKeepsTheWindowTest, TheWindowTheScoreAndTheUncleanExitStay) {
    const KeptOpenCase& c = GetParam();
    window.StartTimers(QString());
    window.mnuNouveau->trigger();
    const QString edited = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.score.Partition[2] = edited;
    t.app.core.Dirty = true;
    t.prompts.QueueAnswer(c.answer);
    if (!c.saveAs.isEmpty())
        t.fileDialogs.saveAnswers << t.Path(c.saveAs);

    // The window system's close box sends a spontaneous close event.
    QCloseEvent event;
    QApplication::sendEvent(&window, &event);

    EXPECT_FALSE(event.isAccepted());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(t.app.core.SaveCancelled);
    EXPECT_EQ(t.app.score.Partition[2], edited);
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));
    EXPECT_TRUE(window.timBackup.isActive());

    // Asked again, No closes it.
    t.prompts.QueueAnswer(AnswerNo);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OK"));
}

INSTANTIATE_TEST_SUITE_P(
    , CloseBoxKeepsTheWindowTest,
    ::testing::Values(KeptOpenCase{"Cancel", AnswerCancel, QString()},
                      KeptOpenCase{"YesThenTheSaveDialogCancelled", AnswerYes, QString()},
                      KeptOpenCase{"YesThenTheWriteFails", AnswerYes, QStringLiteral("disparu/morceau.bsl")}),
    [](const auto& info) { return info.param.name; });

TEST_F(MainWindowTest, QuitterCancelledKeepsTheWindowOpen) {
    t.app.core.Dirty = true;
    t.prompts.QueueAnswer(AnswerCancel);
    window.mnuQuitter->trigger();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(t.app.core.SaveCancelled);
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));

    t.prompts.QueueAnswer(AnswerNo);
    window.mnuQuitter->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(t.prompts.Asked().size(), 2u);
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OK"));
}

TEST_F(MainWindowTest, TheCommandLineTimerOpensTheNamedScore) {
    t.app.score.Partition[2] = QStringLiteral("2¤11¤6¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    const QString path = t.Path(QStringLiteral("ligne de commande.BSL"));
    SaveScore(FilesScopeOf(t.app), path, false);
    InitialiseState(t.app, false);

    window.StartTimers(CommandLineText({QStringLiteral("Brisalto"), path}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.app.core.CurrentFile == path; }));
    EXPECT_EQ(t.app.core.CurrentFile, path);
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤11¤6¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_FALSE(window.tmrCommandLine.isActive());
    EXPECT_TRUE(window.timBackup.isActive());
    EXPECT_EQ(window.timBackup.interval(), 1000);
}

TEST_F(MainWindowTest, TheAssembledResetEmptiesTheLayoutAndTheDrawingGroups) {
    t.app.layout.LastEvent = 9;
    t.app.layout.EventPlace[3] = {777, 2};
    t.app.layout.KeySigWidth = 680;
    t.app.eventDraw.BeamCount = 3;
    InitialiseState(t.app, false);
    EXPECT_EQ(t.app.layout.LastEvent, 0);
    EXPECT_EQ(t.app.layout.EventPlace[3].X, 0);
    EXPECT_EQ(t.app.layout.KeySigWidth, 500);
    EXPECT_EQ(t.app.eventDraw.BeamCount, 0);
}

TEST(CommandLineTextTest, ArgumentsAfterTheProgramNameMakeOneText) {
    EXPECT_EQ(CommandLineText({"Brisalto"}), QString());
    EXPECT_EQ(CommandLineText({"Brisalto", "/a/b.bsl"}), QStringLiteral("/a/b.bsl"));
    EXPECT_EQ(CommandLineText({"Brisalto", "/mes", "partitions/b.bsl"}),
              QStringLiteral("/mes partitions/b.bsl"));
    EXPECT_EQ(CommandLinePath(CommandLineText({"Brisalto", "/mes", "partitions/b.bsl"})),
              QStringLiteral("/mes partitions/b.bsl"));
}

} // namespace
