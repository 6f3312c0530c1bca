// The quick-open pane in the real main window offscreen: "Ouverture rapide" (Ctrl+R) and the close button,
// the score view and the play bar moving right of it, its parts and colours, the lists following each
// other, a clicked file opening, the width strip and settings 47 and 48 kept across a start.
#include "app/files_scope_of.h"
#include "app/ui/program.h"
#include "editor/ui/play_toolbar.h"
#include "files/score_file.h"
#include "files/ui/quick_open_pane.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the quick-open pane through a started EditorProgram and checks what the user would see
// and what the settings hold afterwards. The fixture's constructor prepares a folder of scores and
// empties the recent slots, a test may then change settings, and Start() builds the program and
// fetches the pane. Sizes are written in twips and divided by this constant as integers, so 2085
// gives 139 pixels, 50 gives 3 and 1700 gives 113. Checks of geometry first let pending events
// run, because the layout may still be on its way.
constexpr int kTwips = 15;
// The record both saved scores hold. Its third and fourth fields, 4 and 1, differ from the 9 and 2
// of the edited record used further down, so a test can tell a loaded score from one left in
// place.
const QString kNote = QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");

QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The order matters: settings changed before Start() are those the program reads, while Window(),
// Entry() and `pane` can be used only after it.
class QuickOpenTest : public ::testing::Test {
protected:
    QuickOpenTest() {
        QDir(t.folder.path()).mkpath(QStringLiteral("partitions/anciennes"));
        folder = t.Path(QStringLiteral("partitions"));
        t.app.score.Partition[2] = kNote;
        // The two names differ in the case of their first letter and of their extension:
        // "autre.BSL" must be listed, and before "Blues.bsl", which a plain character comparison
        // would put first.
        SaveScore(FilesScopeOf(t.app), folder + QStringLiteral("/Blues.bsl"), false);
        SaveScore(FilesScopeOf(t.app), folder + QStringLiteral("/autre.BSL"), false);
        // A file that is no score, which the file list must leave out.
        t.WriteFile(QStringLiteral("partitions/notes.txt"), "texte");
        // The current file and the recent slots are emptied, so that whatever a test finds there
        // later comes from its own clicks and keys.
        t.app.core.CurrentFile.clear();
        for (int slot = RecentFile1; slot <= RecentFile4; ++slot)
            t.settings.ChangeParamètre(slot, QString());
    }
    // Dirty is cleared before the close, so a test that ends with an edited score closes like an
    // unmodified one. `program` is null when Start() was not called.
    ~QuickOpenTest() override {
        if (program) {
            t.app.core.Dirty = false;
            program->window.close();
        }
    }
    // Can be called again after program.reset(), as the settings live in `t`. The player factory
    // gives null, so no media player is made. The ASSERT only leaves this function; it does not
    // end the calling test.
    void Start() {
        program = std::make_unique<EditorProgram>(t.app, [] { return std::unique_ptr<MediaPlayer>(); });
        program->StartUp(false);
        // The key clicks and focus checks need the active window, so the start waits for it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&program->window));
        pane = program->window.QuickOpen();
        ASSERT_NE(pane, nullptr);
    }
    fMain& Window() { return program->window; }
    // Finds the menu entry by its caption, and gives null when there is none; the first test
    // asserts on that before using the entry.
    QAction* Entry() {
        for (QAction* action : Window().mnuAffichage->actions())
            if (action->text() == QStringLiteral("Ouverture rapide"))
                return action;
        return nullptr;
    }
    // The pane shown beside the score view and the play bar, `width` pixels wide.
    void ExpectShownBeside(int width) {
        QCoreApplication::processEvents();
        ASSERT_TRUE(pane->isVisible());
        const QWidget* view = Window().ScoreView();
        // The pane runs from the top of the score view to the bottom of the play bar. bottom() is
        // the last row inside a rectangle, hence the + 1: a view at y = 30 and a bar whose
        // bottom() is 629 give a height of 600.
        EXPECT_EQ(pane->geometry(),
                  QRect(0, view->y(), width, Window().tPlay->geometry().bottom() + 1 - view->y()));
        EXPECT_EQ(view->x(), width);
        EXPECT_EQ(view->width(), Window().width() - width);
        EXPECT_EQ(Window().tPlay->x(), width);
        EXPECT_EQ(Window().tPlay->width(), Window().width() - width);
        // The strip takes the last 3 pixels of the pane and the other parts share the rest: for a
        // width of 139 it starts at 136, and each part is 136 wide.
        EXPECT_EQ(pane->pctSizeSearch->geometry(),
                  QRect(width - 50 / kTwips, 0, 50 / kTwips, pane->height()));
        // The casts bring the different list classes to one pointer type, which a braced list in a
        // range-for needs.
        for (const QWidget* part :
             {pane->barSearch, static_cast<QWidget*>(pane->drvSearch), static_cast<QWidget*>(pane->dirSearch),
              static_cast<QWidget*>(pane->lstSearch)})
            EXPECT_EQ(part->width(), width - 50 / kTwips) << part->objectName().toStdString();
    }
    // Besides the pane being gone, the score view and the play bar must have taken back the full
    // window width.
    void ExpectHidden() {
        QCoreApplication::processEvents();
        EXPECT_FALSE(pane->isVisible());
        EXPECT_EQ(Window().ScoreView()->x(), 0);
        EXPECT_EQ(Window().ScoreView()->width(), Window().width());
        EXPECT_EQ(Window().tPlay->x(), 0);
        EXPECT_EQ(Window().tPlay->width(), Window().width());
    }

    TestApp t;
    QString folder;
    std::unique_ptr<EditorProgram> program;
    QuickOpenPane* pane = nullptr;
};

TEST_F(QuickOpenTest, CtrlRAndTheCloseButtonShowAndHideThePane) {
    Start();
    ASSERT_NE(Entry(), nullptr);
    EXPECT_EQ(Entry()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_FALSE(pane->isVisible());
    QTest::keyClick(&Window(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(Window().QuickOpenVisible());
    ExpectShownBeside(2085 / kTwips);
    // The window's own layout runs again on a resize: the panes keep their places.
    Window().resize(Window().width() - 100, Window().height() - 50);
    ExpectShownBeside(2085 / kTwips);

    // The same entry both shows and hides the pane, so a second trigger closes what the shortcut
    // opened.
    Entry()->trigger();
    EXPECT_FALSE(Window().QuickOpenVisible());
    ExpectHidden();

    QTest::keyClick(&Window(), Qt::Key_R, Qt::ControlModifier);
    ExpectShownBeside(2085 / kTwips);
    QTest::mouseClick(pane->cmdCloseSearch, Qt::LeftButton);
    EXPECT_FALSE(Window().QuickOpenVisible());
    ExpectHidden();
}

TEST_F(QuickOpenTest, ThePartsTheirSizesAndColours) {
    Start();
    Entry()->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->objectName(), QStringLiteral("pctSearch"));
    EXPECT_EQ(pane->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(pane->barSearch->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(pane->barSearch->height(), 250 / kTwips);
    // The title bar is compared with the application's own highlight colour, not a fixed one, so
    // the check holds under another palette.
    EXPECT_EQ(pane->barSearch->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(pane->cmdCloseSearch->text(), QStringLiteral("x"));
    EXPECT_TRUE(pane->cmdCloseSearch->font().bold());
    EXPECT_EQ(pane->cmdCloseSearch->size(), QSize(200 / kTwips, 195 / kTwips));
    // The button stops 3 pixels short of the bar's right end: in a bar of 136 pixels, the 13-pixel
    // button covers columns 120 to 132.
    EXPECT_EQ(pane->cmdCloseSearch->geometry().right() + 1, pane->barSearch->width() - 50 / kTwips);
    EXPECT_EQ(pane->pctSizeSearch->cursor().shape(), Qt::SizeHorCursor);
    const QColor lightYellow(0xFF, 0xFF, 0xDD);
    for (const QWidget* list :
         {static_cast<QWidget*>(pane->drvSearch), static_cast<QWidget*>(pane->dirSearch),
          static_cast<QWidget*>(pane->lstSearch)})
        EXPECT_EQ(list->palette().color(QPalette::Base), lightYellow) << list->objectName().toStdString();
    EXPECT_EQ(pane->drvSearch->palette().color(QPalette::Text), QColor(0x00, 0x80, 0x80));
    EXPECT_EQ(pane->dirSearch->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(pane->lstSearch->palette().color(QPalette::Text), QColor(0x00, 0x00, 0x80));
    // Top to bottom: title, drives, folders, files reaching the bottom of the pane.
    EXPECT_LT(pane->barSearch->geometry().bottom(), pane->drvSearch->y());
    EXPECT_LT(pane->drvSearch->geometry().bottom(), pane->dirSearch->y());
    // The file list starts 2 pixels (30 / 15) below the folder list.
    EXPECT_EQ(pane->lstSearch->y(), pane->dirSearch->geometry().bottom() + 1 + 30 / kTwips);
    EXPECT_EQ(pane->lstSearch->geometry().bottom(), pane->height() - 1);
}

TEST_F(QuickOpenTest, TheListsFollowTheDriveAndTheFolder) {
    Start();
    // The pane stays hidden throughout this test; its lists must be filled all the same.
    Window().SetQuickOpenFolder(folder);
    EXPECT_EQ(pane->Folder(), folder);
    EXPECT_EQ(Window().QuickOpenFolder(), folder);
    EXPECT_EQ(Items(pane->lstSearch), QStringList({"autre.BSL", "Blues.bsl"}));
    ASSERT_NE(pane->dirSearch->currentItem(), nullptr);
    // The row's user data holds the full path, while its text is only the folder's name. The list
    // goes from "/" down to the current folder, then to its subfolders, so "anciennes" is the last
    // row.
    EXPECT_EQ(pane->dirSearch->currentItem()->data(Qt::UserRole).toString(), folder);
    EXPECT_EQ(pane->dirSearch->item(pane->dirSearch->count() - 1)->text().trimmed(),
              QStringLiteral("anciennes"));
    EXPECT_EQ(pane->dirSearch->item(0)->text(), QStringLiteral("/"));

    // Opening a folder of the folder list points the file list at it.
    emit pane->dirSearch->itemActivated(pane->dirSearch->item(pane->dirSearch->count() - 1));
    EXPECT_EQ(pane->Folder(), folder + QStringLiteral("/anciennes"));
    EXPECT_TRUE(Items(pane->lstSearch).isEmpty());

    // The drives: "/" then the home folder; choosing one shows its folders.
    ASSERT_GE(pane->drvSearch->count(), 2);
    EXPECT_EQ(pane->drvSearch->itemText(0), QStringLiteral("/"));
    EXPECT_EQ(pane->drvSearch->itemText(1), QDir::homePath());
    // The signal is emitted by hand because QComboBox sends activated only for a user's choice,
    // not when the index is set from code.
    emit pane->drvSearch->activated(0);
    EXPECT_EQ(pane->Folder(), QStringLiteral("/"));
    EXPECT_GT(pane->dirSearch->count(), 1);
    EXPECT_EQ(pane->dirSearch->currentItem()->text(), QStringLiteral("/"));
    EXPECT_EQ(pane->drvSearch->currentIndex(), 0);
}

TEST_F(QuickOpenTest, TheFileListShowsTheFolderAsItIsNow) {
    Start();
    Window().SetQuickOpenFolder(folder);
    Entry()->trigger();
    ASSERT_TRUE(pane->isVisible());
    // A score saved from the editor into the folder shown.
    t.fileDialogs.saveAnswers << folder + QStringLiteral("/Nouveau");
    for (QAction* action : Window().mnuFichier->actions())
        if (action->text() == QStringLiteral("Enregistrer sous..."))
            action->trigger();
    // Polls instead of checking once, so an update that arrives with a later event still counts.
    // The answer given to the dialog had no extension; the saved file has ".bsl".
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return Items(pane->lstSearch).contains(QStringLiteral("Nouveau.bsl")); }));
    // One written by another program while the pane is hidden, and one removed.
    Entry()->trigger();
    ASSERT_FALSE(pane->isVisible());
    t.WriteFile(QStringLiteral("partitions/Ailleurs.bsl"), "x");
    QFile::remove(folder + QStringLiteral("/Blues.bsl"));
    Entry()->trigger();
    // Read straight after the pane is shown, with no wait: showing it must itself read the folder
    // again.
    EXPECT_EQ(Items(pane->lstSearch), QStringList({"Ailleurs.bsl", "autre.BSL", "Nouveau.bsl"}));
}

TEST_F(QuickOpenTest, TheDriveListTakesTheKeyboardFromTheEditBox) {
    Start();
    Entry()->trigger();
    QCoreApplication::processEvents();
    // Showing the pane leaves the keyboard with the edit box; only the focus given to the drive
    // list below takes it away.
    EXPECT_TRUE(t.app.core.EditFocus);
    pane->drvSearch->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(pane->drvSearch->hasFocus());
    EXPECT_FALSE(t.app.core.EditFocus);
}

TEST_F(QuickOpenTest, AClickedFileOpensAfterTheBackupAndTheQuestion) {
    Start();
    Window().SetQuickOpenFolder(folder);
    Entry()->trigger();
    QCoreApplication::processEvents();
    t.app.score.Partition[2] = QStringLiteral("2¤10¤9¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.core.Dirty = true;

    // Cancelling the question keeps the score.
    t.prompts.QueueAnswer(AnswerCancel);
    // Row 1 is "Blues.bsl", row 0 "autre.BSL". The clicks go to the viewport, since visualItemRect
    // gives positions in its coordinates.
    QListWidgetItem* blues = pane->lstSearch->item(1);
    QTest::mouseClick(pane->lstSearch->viewport(), Qt::LeftButton, {},
                      pane->lstSearch->visualItemRect(blues).center());
    EXPECT_TRUE(t.app.core.SaveCancelled);
    EXPECT_TRUE(t.app.core.CurrentFile.isEmpty());
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤10¤9¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));

    // One answer serves the next two clicks: opening "autre.BSL" replaces the edited score, so
    // opening "Blues.bsl" after it has nothing to ask.
    t.prompts.QueueAnswer(AnswerNo);
    QTest::mouseClick(pane->lstSearch->viewport(), Qt::LeftButton, {},
                      pane->lstSearch->visualItemRect(pane->lstSearch->item(0)).center());
    const QString path = folder + QStringLiteral("/Blues.bsl");
    QTest::mouseClick(pane->lstSearch->viewport(), Qt::LeftButton, {},
                      pane->lstSearch->visualItemRect(pane->lstSearch->item(1)).center());
    // Three clicks, two questions: the cancelled one and the one answered No.
    EXPECT_EQ(t.prompts.Asked().size(), 2u);
    // Both files hold the same note, so it is the path that proves which one was opened last.
    EXPECT_EQ(t.app.core.CurrentFile, path);
    EXPECT_EQ(t.app.score.Partition[2], kNote);
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_EQ(t.settings.ExtractParamètre(RecentFile1).ToText(), path);
    EXPECT_EQ(t.settings.ExtractParamètre(RecentFile2).ToText(), folder + QStringLiteral("/autre.BSL"));
    EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("backup.bsl"))));
}

TEST_F(QuickOpenTest, TheArrowsMoveThroughTheFilesAndEnterOpensOne) {
    Start();
    Window().SetQuickOpenFolder(folder);
    Entry()->trigger();
    QCoreApplication::processEvents();
    pane->lstSearch->setFocus();
    pane->lstSearch->setCurrentRow(0);
    QTest::keyClick(pane->lstSearch, Qt::Key_Down);
    EXPECT_EQ(pane->lstSearch->currentRow(), 1);
    // Moving the current row must not open anything; that is left to Enter.
    EXPECT_TRUE(t.app.core.CurrentFile.isEmpty());
    QTest::keyClick(pane->lstSearch, Qt::Key_Return);
    EXPECT_EQ(t.app.core.CurrentFile, folder + QStringLiteral("/Blues.bsl"));
    EXPECT_EQ(t.app.score.Partition[2], kNote);
}

TEST_F(QuickOpenTest, TheWidthStripNeverLeavesLessThan1700Twips) {
    Start();
    Entry()->trigger();
    ExpectShownBeside(2085 / kTwips);
    QWidget* strip = pane->pctSizeSearch;
    // Released 21 pixels right of the strip's left edge: 315 twips wider.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(1, 40));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(21, 40));
    // The gain is measured from the strip's left edge to the release point, not from the press: 21
    // pixels make 315 twips, so 2400 in all or 160 pixels, where the distance dragged would give
    // only 20 pixels.
    EXPECT_EQ(pane->WidthTwips(), 2085 + 21 * kTwips);
    ExpectShownBeside((2085 + 21 * kTwips) / kTwips);
    // Far to the left: the narrowest pane.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(1, 40));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(-1000, 40));
    // 1000 pixels to the left would bring 2400 twips down by 15000, far below zero, so the lower
    // bound takes over.
    EXPECT_EQ(pane->WidthTwips(), 1700);
    ExpectShownBeside(1700 / kTwips);
}

TEST_F(QuickOpenTest, Settings47And48OpenThePaneAtStartUpAndAreWrittenAtClosing) {
    // Both settings must be in place before Start(), which reads them.
    t.settings.ChangeParamètre(ShowQuickOpen, QStringLiteral("Vrai"));
    t.settings.ChangeParamètre(QuickOpenFolder, folder);
    Start();
    ExpectShownBeside(2085 / kTwips);
    EXPECT_EQ(pane->Folder(), folder);
    EXPECT_EQ(pane->dirSearch->currentItem()->data(Qt::UserRole).toString(), folder);
    EXPECT_EQ(Items(pane->lstSearch), QStringList({"autre.BSL", "Blues.bsl"}));

    emit pane->dirSearch->itemActivated(pane->dirSearch->item(pane->dirSearch->count() - 1));
    QTest::mouseClick(pane->cmdCloseSearch, Qt::LeftButton);
    Window().close();
    EXPECT_EQ(t.settings.ExtractParamètre(ShowQuickOpen).ToText(), QStringLiteral("Faux"));
    // The folder is written even though the pane was closed before the window.
    EXPECT_EQ(t.settings.ExtractParamètre(QuickOpenFolder).ToText(), folder + QStringLiteral("/anciennes"));

    // The next start finds the folder left and the pane hidden; shown again, it is written so.
    program.reset();
    Start();
    EXPECT_FALSE(pane->isVisible());
    EXPECT_EQ(pane->Folder(), folder + QStringLiteral("/anciennes"));
    QTest::keyClick(&Window(), Qt::Key_R, Qt::ControlModifier);
    Window().close();
    EXPECT_EQ(t.settings.ExtractParamètre(ShowQuickOpen).ToText(), QStringLiteral("Vrai"));
}

TEST_F(QuickOpenTest, AFolderThatIsGoneStartsAtTheHomeFolder) {
    // This folder is never created, so the path kept in the settings leads nowhere.
    t.settings.ChangeParamètre(QuickOpenFolder, t.Path(QStringLiteral("disparu")));
    Start();
    EXPECT_EQ(pane->Folder(), QDir::homePath());
    EXPECT_EQ(Window().QuickOpenFolder(), QDir::homePath());
}

} // namespace
