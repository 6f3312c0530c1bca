// The model window fModèles offscreen: the grid shows the model, edits change ModelTable, keys move the
// selection, the colours of selected and bent cells, and its buttons.
#include "app/models_scope_of.h"
#include "app/ui/program.h"
#include "models/model.h"
#include "models/ui/assistant_menu.h"
#include "models/ui/model_grid_boxes.h"
#include "models/ui/model_window.h"
#include "platform/rich_text.h"
#include "support/test_app.h"
#include "support/ui/text_fits.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives fModèles against a TestApp whose model the tests fill directly, then read back after
// clicks, keys and button presses. Cells seeded before Open() show what loading puts on the grid,
// and cells read after an edit show what the window wrote to ModelTable. The same model is also
// reached through files, through a replaced wizard step, and through AssistantMenu, which opens
// and refreshes the window from the menu. The fixture's main widget is declared after the TestApp,
// so it is destroyed first, and any window it owns goes while the app's state still exists.
class ModelWindowTest : public testing::Test {
protected:
    ModelWindowTest() {
        main.resize(900, 700);
        main.show();
    }
    // Finishes loading explicitly, so a test starts with the grid filled and the selection at note
    // 0, row 1. Seed the model before this call. The raw pointer must not be used after a test
    // closes the window, which may delete it.
    fModèles* Open() {
        auto* w = new fModèles(ModelWindowScopeOf(t.app), &main);
        w->ShowCentred();
        w->FinishLoading();
        return w;
    }
    ModelState& Model() { return t.app.model; }
    // Takes the note before the row, like HolesBox and ArrowBoxAt, while ModelTable is indexed by
    // field, row, note. Cell(kHolesField, 9, 1) is therefore ModelTable[kHolesField][1][9]. It
    // returns a reference, so tests both seed and read cells with it.
    QString& Cell(int field, int note, int row) { return Model().ModelTable[field][row][note]; }

    TestApp t;
    QWidget main;
};

// Two cells on different rows catch a swap of note and row: "4" belongs at column 9, row 1, and
// "3-4" at column 8, row 3.
TEST_F(ModelWindowTest, GridShowsTheModelAndLoadingClearsEditFocus) {
    Model().ModelName = QStringLiteral("Special 20");
    Model().ModelKey = QStringLiteral("G");
    Model().ModelHoles = 10;
    Cell(kHolesField, 9, 1) = QStringLiteral("4");
    Cell(kBreathField, 9, 1) = QStringLiteral("1");
    Cell(kHolesField, 8, 3) = QStringLiteral("3-4");
    Cell(kBreathField, 8, 3) = QStringLiteral("2");
    fModèles* w = Open();
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Modèle d'harmonica"));
    EXPECT_EQ(w->txtNom->text(), QStringLiteral("Special 20"));
    EXPECT_EQ(w->txtTonalité->text(), QStringLiteral("G"));
    EXPECT_EQ(w->txtNbTrous->text(), QStringLiteral("10"));
    EXPECT_EQ(w->HolesBox(9, 1)->text(), QStringLiteral("4"));
    EXPECT_EQ(w->ArrowBoxAt(9, 1)->Breath(), 1);
    EXPECT_EQ(w->HolesBox(8, 3)->text(), QStringLiteral("3-4"));
    EXPECT_EQ(w->ArrowBoxAt(8, 3)->Breath(), 2);
    // No breath was stored for this cell, and an empty text must read as 0.
    EXPECT_EQ(w->ArrowBoxAt(8, 1)->Breath(), 0);
    // The columns run from 0 to 16 in staff steps, seven to the octave. Column 0 is "La", so
    // column 2 is "Do", and column 16 = 2 + 2 * 7 is "Do" again.
    EXPECT_EQ(w->lblNote[0]->text(), QStringLiteral("La"));
    EXPECT_EQ(w->lblNote[16]->text(), QStringLiteral("Do"));
    // The refresh stores 0 in the empty bend cell of the selected cell (0, 1), and only there.
    EXPECT_EQ(Cell(kBendField, 0, 1), QStringLiteral("0"));
    EXPECT_EQ(Cell(kBendField, 1, 1), QString());
}

// Checks the old cell as well as the new one: moving the selection has to give (0, 1) its former
// colour back, on the hole box and on the arrow box alike.
TEST_F(ModelWindowTest, SelectionColoursOneCellLightCyan) {
    fModèles* w = Open();
    const QColor cyan(192, 255, 255);
    EXPECT_EQ(w->HolesBoxColor(0, 1), cyan);
    EXPECT_EQ(w->ArrowBoxAt(0, 1)->Color(), cyan);
    w->SelectModelCell(5, 2);
    EXPECT_EQ(Model().ModelCellNote, 5);
    EXPECT_EQ(Model().ModelCellRow, 2);
    EXPECT_EQ(w->HolesBoxColor(5, 2), cyan);
    EXPECT_EQ(w->ArrowBoxAt(5, 2)->Color(), cyan);
    EXPECT_NE(w->HolesBoxColor(0, 1), cyan);
    EXPECT_NE(w->ArrowBoxAt(0, 1)->Color(), cyan);
}

// The bent cell (4, 3) is not the selected one, which is still (0, 1), so the orange comes from
// the bend alone. Its neighbour (4, 2) has no bend and serves as the control.
TEST_F(ModelWindowTest, BentCellsArrowBoxIsLightOrange) {
    Cell(kHolesField, 4, 3) = QStringLiteral("3");
    Cell(kBendField, 4, 3) = QStringLiteral("1");
    fModèles* w = Open();
    EXPECT_EQ(w->ArrowBoxAt(4, 3)->Color(), QColor(255, 224, 192));
    EXPECT_NE(w->ArrowBoxAt(4, 2)->Color(), QColor(255, 224, 192));
}

// Each click steps the breath 0, 1, 2 and back to 0. The empty cell counts as 0, so the first
// click gives "1".
TEST_F(ModelWindowTest, TypingAndClickingTheArrowTwiceGivesFields22And23) {
    fModèles* w = Open();
    QLineEdit* box = w->HolesBox(2, 1);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("4"));
    EXPECT_EQ(Cell(kHolesField, 2, 1), QStringLiteral("4"));
    QTest::mouseClick(w->ArrowBoxAt(2, 1), Qt::LeftButton);
    EXPECT_EQ(Cell(kBreathField, 2, 1), QStringLiteral("1"));
    QTest::mouseClick(w->ArrowBoxAt(2, 1), Qt::LeftButton);
    EXPECT_EQ(Cell(kBreathField, 2, 1), QStringLiteral("2"));
    EXPECT_EQ(w->ArrowBoxAt(2, 1)->Breath(), 2);
    QTest::mouseClick(w->ArrowBoxAt(2, 1), Qt::LeftButton);
    EXPECT_EQ(Cell(kBreathField, 2, 1), QStringLiteral("0"));
    // The third click left the breath at 0, so two more bring it to 2, the value expected in the
    // file text below.
    QTest::mouseClick(w->ArrowBoxAt(2, 1), Qt::LeftButton);
    QTest::mouseClick(w->ArrowBoxAt(2, 1), Qt::LeftButton);
    // The text starts with name, key and hole count, then has nine fields for each note: three
    // rows of hole, breath and bend. Note 2, row 1 thus starts at 3 + 2 * 9 = 21 counted from 0,
    // which is field 22 counted from 1 as in the test's name.
    const QStringList fields = ModelFileText(Model()).split(QChar(u'\u00A4'));
    EXPECT_EQ(fields[21], QStringLiteral("4"));
    EXPECT_EQ(fields[22], QStringLiteral("2"));
    EXPECT_EQ(w->lblNom->text(), QStringLiteral("Do"));
}

// One key press from a starting cell. The rows go from 1 to 3 and the notes from 0 to 16, and the
// wanted cell equals the starting one where the key must do nothing.
struct KeyCase {
    QString name;
    int note, row;
    Qt::Key key;
    int wantNote, wantRow;
};
// Adds the parameter to the plain fixture, because ModelWindowTest derives from testing::Test and
// has no GetParam() of its own.
class ModelWindowKeyTest : public ModelWindowTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(ModelWindowKeyTest, KeysMoveTheSelection) {
    const KeyCase& c = GetParam();
    fModèles* w = Open();
    w->SelectModelCell(c.note, c.row);
    // Sends a release without a press, so the move must hang on the key's release. A handler moved
    // to the key press would fail every case that expects another cell.
    QTest::keyRelease(w->HolesBox(c.note, c.row), c.key);
    EXPECT_EQ(Model().ModelCellNote, c.wantNote);
    EXPECT_EQ(Model().ModelCellRow, c.wantRow);
    EXPECT_EQ(w->HolesBoxColor(c.wantNote, c.wantRow), fModèles::kSelectedColor);
    // The row decides the accidental shown: row 2 is the sharp, row 3 the flat, and row 1 the
    // natural with an empty label.
    EXPECT_EQ(w->lblArm->text(), c.wantRow == 2   ? QStringLiteral("dièse")
                                 : c.wantRow == 3 ? QStringLiteral("bémol")
                                                  : QString());
}

// Rows wrap round, so Up from row 1 gives 3 and Down from row 3 gives 1. Columns stop at their
// ends, so Left at 0 and Right at 16 stay where they are.
INSTANTIATE_TEST_SUITE_P(Keys, ModelWindowKeyTest,
                         testing::Values(KeyCase{"UpFromRow1GivesRow3", 4, 1, Qt::Key_Up, 4, 3},
                                         KeyCase{"UpFromRow2", 4, 2, Qt::Key_Up, 4, 1},
                                         KeyCase{"DownFromRow3GivesRow1", 4, 3, Qt::Key_Down, 4, 1},
                                         KeyCase{"DownFromRow1", 4, 1, Qt::Key_Down, 4, 2},
                                         KeyCase{"LeftStopsAtColumn0", 0, 2, Qt::Key_Left, 0, 2},
                                         KeyCase{"Left", 7, 2, Qt::Key_Left, 6, 2},
                                         KeyCase{"RightStopsAtColumn16", 16, 3, Qt::Key_Right, 16, 3},
                                         KeyCase{"Right", 7, 3, Qt::Key_Right, 8, 3}),
                         [](const auto& info) { return info.param.name.toStdString(); });

// The bend colour wins over the selection colour: (3, 2) stays selected throughout, turns to
// kBendColor when its bend is set, and returns to kSelectedColor when it is cleared. Clearing
// stores "0", not an empty text.
TEST_F(ModelWindowTest, NoteTiréeTogglesTheBendCell) {
    Cell(kHolesField, 3, 2) = QStringLiteral("2");
    fModèles* w = Open();
    w->SelectModelCell(3, 2);
    w->RefreshModelGrid();
    EXPECT_FALSE(w->chkTirer->isChecked());
    QTest::mouseClick(w->chkTirer, Qt::LeftButton);
    EXPECT_EQ(Cell(kBendField, 3, 2), QStringLiteral("1"));
    EXPECT_TRUE(w->chkTirer->isChecked());
    EXPECT_EQ(w->ArrowBoxAt(3, 2)->Color(), fModèles::kBendColor);
    QTest::mouseClick(w->chkTirer, Qt::LeftButton);
    EXPECT_EQ(Cell(kBendField, 3, 2), QStringLiteral("0"));
    EXPECT_FALSE(w->chkTirer->isChecked());
    EXPECT_EQ(w->ArrowBoxAt(3, 2)->Color(), fModèles::kSelectedColor);
}

TEST_F(ModelWindowTest, NouveauThenSaveWritesTheEmptyModelWithTheSelectedBend) {
    Cell(kHolesField, 10, 1) = QStringLiteral("5");
    // Column 17 lies past the last column of the grid. cmdNouveau must empty the columns shown,
    // such as 10, and leave this one alone.
    Cell(kHolesField, 17, 1) = QStringLiteral("kept");
    fModèles* w = Open();
    w->cmdNouveau->click();
    EXPECT_EQ(Cell(kHolesField, 10, 1), QString());
    EXPECT_EQ(Cell(kHolesField, 17, 1), QStringLiteral("kept"));
    EXPECT_EQ(w->txtNbTrous->text(), QStringLiteral("10"));
    EXPECT_EQ(Model().ModelHoles, 10);
    QTest::keyClicks(w->txtNom, QStringLiteral("Mon modele"));
    QTest::keyClicks(w->txtTonalité, QStringLiteral("Ab"));
    EXPECT_EQ(Model().ModelName, QStringLiteral("Mon modele"));
    EXPECT_EQ(Model().ModelKey, QStringLiteral("Ab"));
    const QString path = t.Path(QStringLiteral("nouveau.hm2"));
    // Queues the path that the save dialog will answer with, so the click below runs through
    // without a real dialog.
    t.fileDialogs.saveAnswers = {path};
    w->cmdEnregistrer->click();
    QString want = QStringLiteral("Mon modele¤Ab¤10¤");
    // Fields 4 to 156 are the 153 cells of 17 notes with three rows of three fields. Field 6 is
    // the bend of note 0, row 1, the selected cell, where the refresh stored "0"; the others are
    // empty. The text "kept" in column 17 has no place in the file.
    for (int k = 4; k <= 156; ++k)
        want += (k == 6 ? QStringLiteral("0") : QString()) + QStringLiteral("¤");
    EXPECT_EQ(ReadRichText(t.ReadFile(path)), want);
}

TEST_F(ModelWindowTest, OuvrirFillsTheBoxesAndTheGrid) {
    // The file is written from a second ModelState, so the values can reach the window's model by
    // loading alone. Here the table is indexed directly, with row 2 before note 6, and the box is
    // then read as HolesBox(6, 2).
    ModelState other;
    other.ModelName = QStringLiteral("Golden Melody");
    other.ModelKey = QStringLiteral("D");
    other.ModelHoles = 10;
    other.ModelTable[kHolesField][2][6] = QStringLiteral("7");
    const QString path = t.WriteFile(QStringLiteral("gm.hm2"), WriteRichText(ModelFileText(other)));
    fModèles* w = Open();
    t.fileDialogs.openAnswers = {path};
    w->cmdOuvrirModèle->click();
    EXPECT_EQ(w->txtNom->text(), QStringLiteral("Golden Melody"));
    EXPECT_EQ(w->txtTonalité->text(), QStringLiteral("D"));
    EXPECT_EQ(w->HolesBox(6, 2)->text(), QStringLiteral("7"));
    // Opening a model also stores its path in the settings under LastModel.
    EXPECT_EQ(t.app.settings->ExtractParamètre(LastModel).ToText(), path);
}

TEST_F(ModelWindowTest, FermerTakesTheBoxesClosesAndRedraws) {
    fModèles* w = Open();
    // Closing may delete the window, so the last check goes through a QPointer, which turns null
    // on deletion, and accepts either a deleted or a hidden window.
    QPointer<fModèles> guard(w);
    w->txtNbTrous->setText(QStringLiteral("12"));
    // Drops the calls made while opening, so a RedrawScore found later comes from closing.
    t.view.calls.clear();
    w->cmdFermer->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Model().ModelHoles, 12);
    EXPECT_TRUE(t.view.calls.contains(QStringLiteral("RedrawScore")));
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
}

TEST_F(ModelWindowTest, AssistantRunsTheWizardWithTheWindowHidden) {
    fModèles* w = Open();
    bool hiddenDuringWizard = false;
    // Stands in for the wizard: it notes whether the window is hidden at that moment, which can't
    // be seen after the click, and changes note 0, row 1. The window must then come back with the
    // grid refreshed from the changed model.
    w->RunWizard = [&] {
        hiddenDuringWizard = !w->isVisible();
        Model().ModelTable[kHolesField][1][0] = QStringLiteral("1");
    };
    w->cmdAssistant->click();
    EXPECT_TRUE(hiddenDuringWizard);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->HolesBox(0, 1)->text(), QStringLiteral("1"));
}

TEST(AssistantMenuTest, EntriesFollowTheSwitchesAndTheResetHook) {
    TestApp t;
    // The factory gives a null player, since these menu tests play nothing.
    EditorProgram program(t.app, [] { return std::unique_ptr<MediaPlayer>(); });
    AssistantMenu& assistants = *program.window.Assistants();
    QStringList captions;
    for (const QAction* action : program.window.mnuAssistants->actions())
        captions << action->text();
    // Compares the first six entries in order, and leaves any that follow them unchecked.
    EXPECT_EQ(captions.mid(0, 6),
              (QStringList{"Compléter le modèle", "Na pas le modifier", "Voir ou modifier le modèle",
                           "Charger un modèle", "Auto-tab inactif", "Auto-note inactif"}));
    // The arguments are auto-tab, auto-note and model building, in that order. With building on,
    // mnuBuildModèle is checked and mnuUseModèle is not.
    t.app.hooks.ShowAssistantSwitches(true, false, true);
    EXPECT_TRUE(t.app.model.AutoTabOn);
    EXPECT_EQ(assistants.mnuActivAutoTab->text(), QStringLiteral("Auto-Tab actif"));
    EXPECT_TRUE(assistants.mnuActivAutoTab->isChecked());
    EXPECT_TRUE(assistants.mnuBuildModèle->isChecked());
    EXPECT_FALSE(assistants.mnuUseModèle->isChecked());
    // The two automatic modes exclude each other: switching auto-note on must switch auto-tab off,
    // in its caption as well as its check mark.
    assistants.mnuActivAutoNotes->trigger();
    EXPECT_EQ(assistants.mnuActivAutoNotes->text(), QStringLiteral("Auto-Note actif"));
    EXPECT_TRUE(assistants.mnuActivAutoNotes->isChecked());
    EXPECT_EQ(assistants.mnuActivAutoTab->text(), QStringLiteral("Auto-Tab inactif"));
    EXPECT_FALSE(assistants.mnuActivAutoTab->isChecked());
    // Using and building the model are two sides of ModelBuildOn, so choosing one unchecks the
    // other and clears the flag.
    assistants.mnuUseModèle->trigger();
    EXPECT_FALSE(t.app.model.ModelBuildOn);
    EXPECT_FALSE(assistants.mnuBuildModèle->isChecked());
    EXPECT_TRUE(assistants.mnuUseModèle->isChecked());
}

TEST(AssistantMenuTest, ShowModèleOpensAFreshWindowEachTime) {
    TestApp t;
    QWidget main;
    main.show();
    QMenu menu;
    AssistantMenu assistants(ModelWindowScopeOf(t.app), &menu, &main);
    assistants.mnuShowModèle->trigger();
    // A QPointer, because the second trigger may delete this window, and a plain pointer could not
    // tell.
    QPointer<fModèles> first = assistants.ModelWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(t.app.core.EditFocus);
    assistants.mnuShowModèle->trigger();
    QCoreApplication::processEvents();
    // A deletion asked for with deleteLater() waits for an event loop to handle it, and
    // processEvents() does not deliver it here, so it is delivered by hand before the first window
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(assistants.ModelWindow(), nullptr);
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    EXPECT_TRUE(assistants.ModelWindow()->isVisible());
}

TEST(AssistantMenuTest, ChargerRefreshesAnOpenModelWindow) {
    TestApp t;
    QWidget main;
    main.show();
    QMenu menu;
    AssistantMenu assistants(ModelWindowScopeOf(t.app), &menu, &main);
    assistants.mnuShowModèle->trigger();
    // Completes loading first, so the name and hole seen below come from the refresh after
    // mnuChargerModèle, not from a late first load.
    assistants.ModelWindow()->FinishLoading();
    ModelState other;
    other.ModelName = QStringLiteral("Chargé");
    other.ModelTable[kHolesField][1][5] = QStringLiteral("6");
    const QString path = t.WriteFile(QStringLiteral("c.hm2"), WriteRichText(ModelFileText(other)));
    t.fileDialogs.openAnswers = {path};
    assistants.mnuChargerModèle->trigger();
    EXPECT_EQ(assistants.ModelWindow()->txtNom->text(), QStringLiteral("Chargé"));
    EXPECT_EQ(assistants.ModelWindow()->HolesBox(5, 1)->text(), QStringLiteral("6"));
}

// The opposite switches to those in the entries test: auto-note on and building off, so
// mnuUseModèle must be the checked one.
TEST(AssistantMenuTest, TheProgramsResetShowsTheSwitchesOnTheMenu) {
    TestApp t;
    EditorProgram program(t.app, [] { return std::unique_ptr<MediaPlayer>(); });
    t.app.hooks.ShowAssistantSwitches(false, true, false);
    EXPECT_TRUE(t.app.model.AutoNoteOn);
    EXPECT_EQ(program.window.Assistants()->mnuActivAutoNotes->text(), QStringLiteral("Auto-Note actif"));
    EXPECT_TRUE(program.window.Assistants()->mnuUseModèle->isChecked());
}

// At the desktop's font and at a large one the grid's cells show their holes whole, and no text of the
// window is cut.
class ModelWindowFonts : public ModelWindowTest, public testing::WithParamInterface<text_fits::FontCase> {
protected:
    // Built after the base fixture but before the test body, so fModèles is created with this
    // font. It is destroyed before the base fixture's members.
    text_fits::ScopedApplicationFont font{GetParam().pointSize};
};

TEST_P(ModelWindowFonts, ShowEveryTextWhole) {
    Model().ModelName = QStringLiteral("Paddy Richter");
    Model().ModelKey = QStringLiteral("F#");
    Model().ModelHoles = 10;
    // Fills the last column and a three-character hole text, where cut text would show first.
    Cell(kHolesField, 16, 1) = QStringLiteral("10");
    Cell(kHolesField, 8, 3) = QStringLiteral("3-4");
    fModèles* w = Open();
    // The texts are measured once the window is exposed. An ASSERT stops the test here, since
    // measuring an unshown window would say nothing about the fonts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    // Comparing with an empty list, rather than testing for emptiness, prints the faults found
    // when the check fails.
    EXPECT_EQ(text_fits::WindowFaults(w), QStringList());
    // The staff's notes stand over their columns.
    EXPECT_EQ(w->HolesBox(16, 1)->font().pointSizeF(), QApplication::font().pointSizeF());
    w->close();
}

INSTANTIATE_TEST_SUITE_P(Fonts, ModelWindowFonts, testing::ValuesIn(text_fits::kFontCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
