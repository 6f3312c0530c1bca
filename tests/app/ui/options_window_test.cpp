// The options dialog in the real main window offscreen: opened from "Préférences..." and the toolbar
// without blocking the window, its four tabs, the line-height check, the instrument and volume codes,
// "Annuler" discarding, the font and colour choosers, and the score view following "Valider" at once.
#include "app/editor_scope_of.h"
#include "app/ui/program.h"
#include "editor/cursor.h"
#include "editor/ui/edit_box.h"
#include "editor/ui/score_editor_view.h"
#include "editor/ui/toolbars.h"
#include "files/ui/colour_box.h"
#include "files/ui/options_dialog.h"
#include "support/fake_choosers.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class OptionsWindowTest : public ::testing::Test {
protected:
    OptionsWindowTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        t.app.choosers.Wire(choosers);
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~OptionsWindowTest() override {
        t.app.core.Dirty = false;
        window.close();
    }

    QAction* Entry(QMenu* menu, const QString& caption) const {
        for (QAction* action : menu->actions())
            if (action->text() == caption)
                return action;
        ADD_FAILURE() << "no entry " << caption.toStdString();
        return nullptr;
    }
    // "Préférences..." from the Affichage menu.
    fOptions* Open() {
        if (QAction* entry = Entry(window.mnuAffichage, QStringLiteral("Préférences...")))
            entry->trigger();
        fOptions* dialog = Shown();
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }
    // The open options dialog; a closed one may wait for its deletion.
    fOptions* Shown() const {
        for (fOptions* dialog : window.findChildren<fOptions*>(QStringLiteral("fOptions")))
            if (dialog->isVisible())
                return dialog;
        return nullptr;
    }
    // A new score with one note on record 2 under the cursor.
    void ScoreWithOneNote() {
        Entry(window.mnuFichier, QStringLiteral("Nouveau"))->trigger();
        t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
        t.app.view->RedrawScore();
        SelectNote(EditorScopeOf(t.app), 2, true);
        QApplication::processEvents();
    }
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static void ClickTab(QTabWidget* tabs, int index) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    // The first row of the score view's picture that a staff line crosses: dark over half its width.
    int FirstStaffRow() const {
        QApplication::processEvents();
        const QImage picture = window.ScoreView()->grab().toImage();
        for (int y = 0; y < picture.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < picture.width(); ++x)
                dark += qGray(picture.pixel(x, y)) < 128 ? 1 : 0;
            if (dark > picture.width() / 2)
                return y;
        }
        return -1;
    }
    QWidget* EditBoxWidget() const { return window.ScoreEditor()->Box(); }
    QString Setting(int index) { return t.settings.ExtractParamètre(index).ToText(); }
    // Whether the dialog is still open, once its deferred deletion has run.
    static bool StillOpen(const QPointer<fOptions>& dialog) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog && dialog->isVisible();
    }

    TestApp t;
    FakeChoosers choosers;
    EditorProgram program;
    fMain& window = program.window;
};

TEST_F(OptionsWindowTest, OpensWithoutBlockingFromTheMenuAndTheToolbar) {
    QPointer<fOptions> dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(dialog->width(), 4950 / 15);
    EXPECT_GE(dialog->height(), 6120 / 15);
    // Every row of every panel gets the height it asks for.
    EXPECT_GE(dialog->height(), dialog->sizeHint().height());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(t.app.core.EditFocus);
    QStringList tabs;
    for (int i = 0; i < dialog->tabOptions->count(); ++i)
        tabs << dialog->tabOptions->tabText(i);
    EXPECT_EQ(tabs, QStringList({"Partition", "Polices", "Couleurs", "Midi"}));
    EXPECT_EQ(dialog->cmdValider->toolTip(), QStringLiteral("Valider les modifications"));
    EXPECT_EQ(dialog->cmdAnnuler->toolTip(), QStringLiteral("Ne pas enregistrer les modifications"));
    EXPECT_EQ(dialog->cmdDéfaut->toolTip(), QStringLiteral("Réstaurer les valeures par défaut"));
    EXPECT_EQ(dialog->sldPrincipal->toolTip(), QStringLiteral("Volume de la piste principale"));
    EXPECT_EQ(dialog->sldAccomp->toolTip(), QStringLiteral("Volume de l'accompagnement"));
    EXPECT_EQ(dialog->cboPrincipal->count(), 82);
    EXPECT_EQ(dialog->sldPrincipal->maximum(), 51);
    EXPECT_FALSE(dialog->txtLargeur->isVisible());
    QTest::mouseClick(dialog->cmdAnnuler, Qt::LeftButton);
    EXPECT_FALSE(StillOpen(dialog));
    EXPECT_TRUE(t.app.core.EditFocus);

    QAction* button = window.tMain->Button(QStringLiteral("Options"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(window.tMain->ShownButtons().contains(QStringLiteral("Options")));
    button->trigger();
    dialog = Shown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(OptionsWindowTest, EachTabShowsItsPanelAndHidesTheOthers) {
    fOptions* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const QStringList panels{"fraPartition", "fraPolices", "fraCouleurs", "fraMidi"};
    for (int tab : {2, 0, 3, 1}) {
        ClickTab(dialog->tabOptions, tab);
        for (int i = 0; i < panels.size(); ++i)
            EXPECT_EQ(dialog->tabOptions->widget(i)->isVisible(), i == tab)
                << "tab " << tab << " panel " << panels[i].toStdString();
        EXPECT_EQ(dialog->tabOptions->currentWidget()->objectName(), panels[tab]);
    }
}

TEST_F(OptionsWindowTest, ARefusedLineHeightPutsBack2300AndKeepsTheDialogOpen) {
    QPointer<fOptions> dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const QByteArray before = t.ReadFile(t.SettingsPath());
    for (const QString& text : {QStringLiteral("1999"), QStringLiteral("abc")}) {
        SCOPED_TRACE(text.toStdString());
        t.prompts.ClearRecord();
        Type(dialog->txtHauteur, text);
        QTest::mouseClick(dialog->cmdValider, Qt::LeftButton);
        ASSERT_EQ(
            t.prompts.Texts(),
            std::vector<QString>{"La hauteur d'une ligne doit ètre un entier compris entre 2000 et 5000."});
        EXPECT_EQ(t.prompts.Asked()[0].icon, PromptIcon::Error);
        EXPECT_EQ(dialog->txtHauteur->text(), QStringLiteral("2300"));
        EXPECT_TRUE(StillOpen(dialog));
        EXPECT_EQ(t.ReadFile(t.SettingsPath()), before);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(OptionsWindowTest, ValiderMovesTheEditBoxWithTheNewLineHeightAndTopMarginAtOnce) {
    window.resize(1000, 800);
    ScoreWithOneNote();
    const int staffBefore = FirstStaffRow();
    ASSERT_GT(staffBefore, 0);
    const int line = t.app.layout.EventPlace[2].Line;
    ASSERT_GE(line, 1);
    EXPECT_NEAR(EditBoxWidget()->y(), line * 2300 / 15, 1);
    QPointer<fOptions> dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Type(dialog->txtHauteur, QStringLiteral("5000"));
    Type(dialog->txtMargeHaut, QStringLiteral("600"));
    QTest::mouseClick(dialog->cmdValider, Qt::LeftButton);
    EXPECT_FALSE(StillOpen(dialog));
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_EQ(t.app.display.LineHeight, 5000);
    EXPECT_EQ(t.app.display.TopMargin, 600);
    EXPECT_EQ(Setting(LineHeightSetting), QStringLiteral("5000"));
    EXPECT_EQ(Setting(TopMarginSetting), QStringLiteral("600"));
    EXPECT_EQ(t.app.score.CurrentNote, 2);
    EXPECT_NEAR(EditBoxWidget()->y(), (t.app.layout.EventPlace[2].Line * 5000 + 600) / 15, 1);
    // The picture follows: the first staff moves down by the margin and the longer line above it.
    EXPECT_NEAR(FirstStaffRow() - staffBefore, (600 + line * (5000 - 2300)) / 15, 1);
    EXPECT_TRUE(t.app.core.EditFocus);
    EXPECT_TRUE(window.ScoreEditor()->Box()->Edit.isActive());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Before a score is open nothing is selected: Valider leaves the cursor and the status bar as they were,
// still inviting the user to create a score.
TEST_F(OptionsWindowTest, ValiderBeforeAnyScoreSelectsNothing) {
    ASSERT_FALSE(t.app.core.ScoreLoaded);
    const QString hint = window.StatusPanel(2);
    ASSERT_EQ(hint, QStringLiteral("Cliquer sur le menu Fichier/Nouveau pour créer une nouvelle partition."));
    const QString notePanel = window.StatusPanel(4);
    QPointer<fOptions> dialog = Open();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->cmdValider, Qt::LeftButton);
    EXPECT_FALSE(StillOpen(dialog));
    EXPECT_EQ(t.app.score.CurrentNote, 1);
    EXPECT_TRUE(t.app.score.Partition[2].isEmpty());
    EXPECT_EQ(window.StatusPanel(2), hint);
    EXPECT_EQ(window.StatusPanel(4), notePanel);
}

TEST_F(OptionsWindowTest, ChosenAndTypedInstrumentsGiveTheirCodes) {
    fOptions* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickTab(dialog->tabOptions, 3);
    dialog->cboPrincipal->setCurrentIndex(dialog->cboPrincipal->findText(QStringLiteral("110 - Cornemuse")));
    Type(dialog->cboAccomp->lineEdit(), QStringLiteral("42 mon violoncelle"));
    QTest::mouseClick(dialog->cmdValider, Qt::LeftButton);
    EXPECT_EQ(t.app.midi.MainInstrumentCode, QStringLiteral("6E"));
    EXPECT_EQ(t.app.midi.AccInstrumentCode, QStringLiteral("2A"));
    EXPECT_EQ(Setting(MainInstrument), QStringLiteral("110 - Cornemuse"));
    EXPECT_EQ(Setting(AccInstrument), QStringLiteral("42 mon violoncelle"));

    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->cboAccomp->currentText(), QStringLiteral("42 mon violoncelle"));
    dialog->cboAccomp->setCurrentIndex(dialog->cboAccomp->findText(QStringLiteral("23 - HARMONICA")));
    QTest::mouseClick(dialog->cmdValider, Qt::LeftButton);
    EXPECT_EQ(t.app.midi.AccInstrumentCode, QStringLiteral("17"));
}

TEST_F(OptionsWindowTest, ASliderMovedToTwentyStores64AndReopensAtTwenty) {
    fOptions* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickTab(dialog->tabOptions, 3);
    dialog->sldPrincipal->setFocus();
    QTest::keyClick(dialog->sldPrincipal, Qt::Key_Home);
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(dialog->sldPrincipal, Qt::Key_Right);
    dialog->sldAccomp->setFocus();
    QTest::keyClick(dialog->sldAccomp, Qt::Key_End);
    QTest::mouseClick(dialog->cmdValider, Qt::LeftButton);
    EXPECT_EQ(Setting(MainVolume), QStringLiteral("64"));
    EXPECT_EQ(Setting(AccVolume), QStringLiteral("FF"));
    EXPECT_EQ(t.app.midi.MainVolumeCode, QStringLiteral("64"));
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->sldPrincipal->value(), 20);
    EXPECT_EQ(dialog->sldAccomp->value(), 51);
}

TEST_F(OptionsWindowTest, ValiderKeepsTheCrashMarkerOpenAndAnExitWritesOk) {
    ASSERT_EQ(Setting(CleanExit), QStringLiteral("OPEN"));
    fOptions* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->cmdValider, Qt::LeftButton);
    EXPECT_EQ(Setting(CleanExit), QStringLiteral("OPEN"));
    window.close();
    EXPECT_EQ(Setting(CleanExit), QStringLiteral("OK"));
}

TEST_F(OptionsWindowTest, AnnulerAndTheCloseBoxDiscardTheControls) {
    const QByteArray before = t.ReadFile(t.SettingsPath());
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "Annuler" : "close box");
        QPointer<fOptions> dialog = Open();
        ASSERT_NE(dialog, nullptr);
        Type(dialog->txtMargeGauche, QStringLiteral("900"));
        Type(dialog->txtHauteur, QStringLiteral("4000"));
        dialog->chkNumMesures->setChecked(false);
        QTest::mouseClick(dialog->optChromatique, Qt::LeftButton);
        ClickTab(dialog->tabOptions, 3);
        dialog->sldPrincipal->setValue(3);
        window.ScoreEditor()->Box()->Edit.stop();
        if (byButton)
            QTest::mouseClick(dialog->cmdAnnuler, Qt::LeftButton);
        else
            dialog->close();
        EXPECT_FALSE(StillOpen(dialog));
        EXPECT_EQ(t.ReadFile(t.SettingsPath()), before);
        EXPECT_EQ(t.app.display.LeftMargin, 300);
        EXPECT_EQ(t.app.display.LineHeight, 2300);
        EXPECT_EQ(t.app.display.NotationType, 1);
        EXPECT_EQ(t.app.midi.MainVolumeCode, QStringLiteral("64"));
        EXPECT_TRUE(window.ScoreEditor()->Box()->Edit.isActive());
    }
    fOptions* reopened = Open();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->txtMargeGauche->text(), QStringLiteral("300"));
    EXPECT_EQ(reopened->txtHauteur->text(), QStringLiteral("2300"));
    EXPECT_TRUE(reopened->chkNumMesures->isChecked());
    EXPECT_TRUE(reopened->optDiatonique->isChecked());
}

TEST_F(OptionsWindowTest, ModifierTakesTheChosenFaceAndColourWithTheGroupsSize) {
    fOptions* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickTab(dialog->tabOptions, 1);
    choosers.QueueFont(QStringLiteral("Liberation Serif"), 28, 0x0000C0);
    QTest::mouseClick(dialog->cmdModifier[AuthorGroup], Qt::LeftButton);
    // Preset to the author's delivered grey.
    EXPECT_EQ(choosers.fontPresets, std::vector<int32_t>{0x808080});
    EXPECT_EQ(dialog->txtPolice[AuthorGroup]->text(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(dialog->cboTaille[AuthorGroup]->currentText(), QStringLiteral("16"));
    EXPECT_EQ(dialog->picCouleur[AuthorGroup]->Colour(), 0x0000C0);
    // Cancelled: the title group stays.
    QTest::mouseClick(dialog->cmdModifier[TitleGroup], Qt::LeftButton);
    EXPECT_EQ(dialog->txtPolice[TitleGroup]->text(), QStringLiteral("Arial"));
    EXPECT_EQ(dialog->cboTaille[TitleGroup]->currentText(), QStringLiteral("20"));
    QTest::mouseClick(dialog->cmdValider, Qt::LeftButton);
    EXPECT_EQ(Setting(AuthorFont), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(Setting(AuthorSize), QStringLiteral("16"));
    EXPECT_EQ(Setting(AuthorColor), QString::number(0x0000C0));
    EXPECT_EQ(Setting(TitleFont), QStringLiteral("Arial"));
}

TEST_F(OptionsWindowTest, AClickOnAColourBoxTakesTheChosenColour) {
    fOptions* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ClickTab(dialog->tabOptions, 2);
    choosers.QueueColour(0x00C000);
    QTest::mouseClick(dialog->picCouleur[3], Qt::LeftButton);
    choosers.QueueColour(std::nullopt);
    QTest::mouseClick(dialog->picCouleur[7], Qt::LeftButton);
    EXPECT_EQ(choosers.colourPresets, (std::vector<int32_t>{0, 0x808080}));
    EXPECT_EQ(dialog->picCouleur[3]->Colour(), 0x00C000);
    EXPECT_EQ(dialog->picCouleur[7]->Colour(), 0x808080);
    QTest::mouseClick(dialog->cmdValider, Qt::LeftButton);
    EXPECT_EQ(t.app.display.TabDigitColor, 0x00C000);
    EXPECT_EQ(t.app.display.BarNumberColor, 0x808080);
    EXPECT_EQ(Setting(TabDigitColorSetting), QString::number(0x00C000));
}

TEST_F(OptionsWindowTest, DefaultValuesFillTheMarginsAndTheLineHeight) {
    fOptions* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    for (QLineEdit* box : {dialog->txtMargeGauche, dialog->txtMargeDroite, dialog->txtMargeHaut,
                           dialog->txtMargeBas, dialog->txtHauteur})
        Type(box, QStringLiteral("2100"));
    dialog->txtLargeur->setText(QStringLiteral("99"));
    QTest::mouseClick(dialog->cmdDéfaut, Qt::LeftButton);
    EXPECT_EQ(QStringList({dialog->txtMargeGauche->text(), dialog->txtMargeDroite->text(),
                           dialog->txtMargeHaut->text(), dialog->txtMargeBas->text(),
                           dialog->txtHauteur->text(), dialog->txtLargeur->text()}),
              QStringList({"300", "550", "0", "0", "2300", "150"}));
}

} // namespace
