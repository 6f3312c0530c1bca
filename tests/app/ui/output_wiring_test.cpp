// Printing and export reached from the real main window offscreen: the "Fichier" entries, the
// "Exporter..." entries and the toolbar's "Imprimer" button run their commands.
#include "app/initialise.h"
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "editor/ui/toolbars.h"
#include "output/ui/print_preview.h"
#include "output/ui/printer_dialog.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinterInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Runs the printing and export commands from the main window's menu, shortcut and toolbar, and
// checks the prompts, windows and files they produce. Answers to prompts and file dialogs are
// queued before the command is triggered, because the command asks for them while it runs and
// returns only afterwards. What was asked and written is then read back from the fakes and from
// the test folder.
class OutputWiringTest : public ::testing::Test {
protected:
    OutputWiringTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~OutputWiringTest() override {
        t.app.core.Dirty = false;
        // Windows a test has opened, such as the preview, are closed before the main window.
        // topLevelWidgets returns its own list, so closing windows does not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window && w->isVisible())
                w->close();
        window.close();
    }

    // A missing caption gives null and records no failure here, so ExportMenu can pass the absence
    // on to its caller.
    QAction* Entry(const QMenu* menu, const QString& caption) {
        for (QAction* action : menu->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
    // "Exporter..." is an entry that carries a submenu; the export formats are entries of that
    // submenu.
    QMenu* ExportMenu() {
        QAction* entry = Entry(window.mnuFichier, QStringLiteral("Exporter..."));
        return entry ? entry->menu() : nullptr;
    }

    // program is built on t.app and window refers into program, so this order of declaration must
    // stay.
    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

TEST_F(OutputWiringTest, CtrlPAsksToConfirmAndNoPrintsNothing) {
    t.prompts.QueueAnswer(AnswerNo);
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Confirmer l'impression du document en cours ?"));
    // Printing to a PDF would ask for a file name, so an empty list of requests shows that the
    // command stopped at "No".
    EXPECT_TRUE(t.fileDialogs.saveRequests.empty());
}

TEST_F(OutputWiringTest, ToolbarImprimerAsksToConfirm) {
    t.prompts.QueueAnswer(AnswerNo);
    QAction* button = window.tMain->Button(QStringLiteral("Imprimer"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    button->trigger();
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    // The same question as for Ctrl+P: the button must not print without asking.
    EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Confirmer l'impression du document en cours ?"));
}

TEST_F(OutputWiringTest, ConfigurationAndPreviewOpenTheirWindows) {
    Entry(window.mnuFichier, QStringLiteral("Configuration de l'impression..."))->trigger();
    EXPECT_NE(window.findChild<fPrinter*>(QStringLiteral("fPrinter")), nullptr);
    Entry(window.mnuFichier, QStringLiteral("Aperçu avant impression..."))->trigger();
    auto* preview = window.findChild<fPrintPreview*>(QStringLiteral("fPrintPreview"));
    ASSERT_NE(preview, nullptr);
    // The preview finishes opening on a timer. The page label is read only after that timer has
    // stopped, with up to 30 seconds allowed.
    EXPECT_TRUE(QTest::qWaitFor([preview] { return !preview->tmrOuverture.isActive(); }, 30000));
    EXPECT_EQ(preview->lblPage->text(), QStringLiteral("Page 1 / 1"));
}

// Which window a window manager puts in front is tried on a real display; offscreen shows that the PDF
// file's box is alone on screen.
TEST_F(OutputWiringTest, PrintingFromThePreviewShowsOneMessageAtATime) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    Entry(window.mnuFichier, QStringLiteral("Aperçu avant impression..."))->trigger();
    auto* preview = window.findChild<fPrintPreview*>(QStringLiteral("fPrintPreview"));
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([preview] { return !preview->tmrOuverture.isActive(); }, 30000));
    preview->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    // The sending window is up while the box naming the PDF file is answered.
    bool sendingShownWithTheBox = true;
    t.prompts.WhenAsked = [&](const AskedPrompt& asked) {
        // Skips the question that asks for confirmation; only the information box that names the
        // PDF file counts.
        if (asked.icon == PromptIcon::Information)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("fEnvoiPrinter"))
                    sendingShownWithTheBox = w->isVisible();
    };
    // Two answers are needed: yes to the confirmation, then a file name, which is asked for
    // because there is no printer.
    t.prompts.QueueAnswer(AnswerYes);
    t.fileDialogs.saveAnswers << t.Path(QStringLiteral("apercu.pdf"));
    preview->cmdImprimer->click();
    ASSERT_TRUE(t.ReadFile(t.Path(QStringLiteral("apercu.pdf"))).startsWith("%PDF-"));
    EXPECT_FALSE(sendingShownWithTheBox);
}

TEST_F(OutputWiringTest, WebPageEntryWritesThePage) {
    const QString path = t.Path(QStringLiteral("page.html"));
    t.fileDialogs.saveAnswers << path;
    ASSERT_NE(ExportMenu(), nullptr);
    Entry(ExportMenu(), QStringLiteral("Page web (.htm)"))->trigger();
    // The score is untouched, so the title is made of the author and title of a new score.
    EXPECT_TRUE(t.ReadFile(path).startsWith(
        "<HTML><HEAD><META charset=\"windows-1252\"><TITLE>Auteur - Nouveau titre</TITLE>"));
}

TEST_F(OutputWiringTest, PrintingWithoutAPrinterWritesThePdfAndGivesTheScreenBack) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: the job would go to it";
    // Records 2 to 299 give 298 notes, enough to spread over several lines so that the view can be
    // scrolled.
    for (int i = 2; i < 300; ++i)
        t.app.score.Partition[i] = QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.core.ScoreLoaded = true;
    window.RedrawScore();
    // Scrolled away from the start on purpose: were the view at its first line, a print that reset
    // the scroll position could go unnoticed.
    t.app.display.FirstVisibleLine = 2;
    window.RedrawScore();
    // The margins and one note's place are kept for comparison, since printing must put back the
    // screen's own layout when it is done.
    const int left = t.app.display.LeftMargin;
    const int top = t.app.display.TopMargin;
    const int placeOfRecord10 = t.app.layout.EventPlace[10].X;
    const QString pdf = t.Path(QStringLiteral("partition.pdf"));
    t.prompts.QueueAnswer(AnswerYes);
    t.fileDialogs.saveAnswers << pdf;
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(t.ReadFile(pdf).startsWith("%PDF-"));
    // The confirmation comes first, then the message that names the written file.
    ASSERT_EQ(t.prompts.Asked().size(), 2u);
    EXPECT_TRUE(t.prompts.Asked()[1].text.contains(pdf));
    EXPECT_EQ(t.app.display.FirstVisibleLine, 2);
    EXPECT_EQ(t.app.display.LeftMargin, left);
    EXPECT_EQ(t.app.display.TopMargin, top);
    EXPECT_EQ(t.app.layout.EventPlace[10].X, placeOfRecord10);
    EXPECT_EQ(t.app.draw.PenWidth, 1);
}

} // namespace
