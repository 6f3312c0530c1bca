// The bar-line dialog fBMesures offscreen: what it shows on opening, what "Valider" stores, and
// "Annuler" or the close box storing nothing.
#include "../edit_ops_fixture.h"
#include "app/editor_scope_of.h"

#include "core/score.h"
#include "editor/ui/bar_dialog.h"
#include "support/ui/spin_steps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Opens the dialog on a small score and reads the result from field 10 of the records, the bar
// code. A code is the repeat count times ten plus the kind of bar: 23 is kind 3 with two repeats,
// 45 is kind 5 with four.
class BarDialogTest : public EditOpsTest {
protected:
    void SetUp() override {
        EditOpsTest::SetUp();
        app.programFolder = QStringLiteral(BRIS_SOURCE_DIR "/data");
        FillScore(app, 5);
    }
    // Removes a window that a failed test left open, while the application it works on still
    // exists. After a normal close the pointer is already null and the delete does nothing.
    ~BarDialogTest() override { delete dialog.data(); }
    // Puts the cursor on `record` and opens the dialog there.
    fBMesures* OpenOn(int record) {
        // Tests may have written to the records directly, so the score is laid out again before
        // the cursor moves.
        LayOutScoreView(CursorLayoutScopeOf(app));
        SelectNote(EditorScopeOf(app), record, true);
        dialog = OpenBarWindow(EditorScopeOf(app), nullptr);
        return dialog;
    }
    // Replaces field 10 alone, splitting and joining at "¤" so the other fields keep their places.
    // Call it before OpenOn, since the dialog chooses its option on opening.
    void SetBarCode(int record, int code) {
        QStringList fields = app.score.Partition[record].split(QChar(0xA4));
        fields[10] = QString::number(code);
        app.score.Partition[record] = fields.join(QChar(0xA4));
    }
    QString BarCode(int record) { return ExtractNote(app.score, record, 10, app.errors).ToText(); }
    // Clicks near the top left corner instead of the centre: a check box or radio button answers
    // only on its mark and text, and the centre of a wide one can lie beyond them.
    void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); }
    bool WaitUntilClosed() {
        // Waits up to about a second, 200 rounds of 5 ms. The window is destroyed through the
        // event loop, which has to run for the pointer to become null.
        for (int round = 0; round < 200 && dialog; ++round)
            QTest::qWait(5);
        return dialog.isNull();
    }
    FakeMainView& view = t.view;
    // Becomes null by itself when the window is destroyed; this is how the tests see that it has
    // closed.
    QPointer<fBMesures> dialog;
};

TEST_F(BarDialogTest, OpensWithItsCaptionsAndTakesTheKeyboard) {
    fBMesures* window = OpenOn(3);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Type de barre de mesure..."));
    EXPECT_EQ(window->cmbPosition->currentText(), QStringLiteral("Avant"));
    EXPECT_EQ(window->cmbPosition->toolTip(), QStringLiteral("Position de la barre de mesure"));
    EXPECT_EQ(window->chkRep->text(), QStringLiteral("Avec             reprises"));
    EXPECT_EQ(window->cmdValider->toolTip(), QStringLiteral("Valider l'insertion de la barre"));
    EXPECT_TRUE(window->optAutomatique->isChecked());
    EXPECT_FALSE(window->txtNbRep->isEnabled());
    EXPECT_FALSE(window->chkRep->isEnabled());
    // The edit box gives up the keyboard while the dialog is open; the tests that close it check
    // that this flag is set again.
    EXPECT_FALSE(app.core.EditFocus);
    EXPECT_FALSE(window->imgBM->pixmap().isNull());
}

TEST_F(BarDialogTest, OpeningOnAnEndOfPhraseChoosesItWithTheCountBoxOn) {
    // Code 3 is the end of a phrase without a count, so the count box opens enabled and shows 0.
    SetBarCode(4, 3);
    fBMesures* window = OpenOn(4);
    EXPECT_TRUE(window->optFinRep->isChecked());
    EXPECT_TRUE(window->txtNbRep->isEnabled());
    EXPECT_EQ(window->txtNbRep->text(), QStringLiteral("0"));
    EXPECT_TRUE(window->chkRep->isEnabled());
}

TEST_F(BarDialogTest, OpeningOnTwentyThreeChoosesNoOption) {
    SetBarCode(4, 23);
    fBMesures* window = OpenOn(4);
    for (QRadioButton* option : {window->optAutomatique, window->optNormale, window->optDébutRep,
                                 window->optFinRep, window->optFinDébut})
        EXPECT_FALSE(option->isChecked()) << option->text().toStdString();
    // The second entry puts the bar on the cursor's own record instead of the one before it. With
    // no option chosen, "Valider" then replaces the 23 there with 0.
    window->cmbPosition->setCurrentIndex(1);
    Click(window->cmdValider);
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_EQ(BarCode(4), QStringLiteral("0"));
}

TEST_F(BarDialogTest, FinDePhraseWithTwoRepeatsStoresTwentyThreeBeforeTheNote) {
    fBMesures* window = OpenOn(4);
    Click(window->optFinRep);
    EXPECT_TRUE(window->chkRep->isEnabled());
    EXPECT_FALSE(window->chkStartRep->isEnabled());
    Click(window->chkRep);
    EXPECT_TRUE(window->txtNbRep->isEnabled());
    EXPECT_TRUE(window->scrReprises->isEnabled());
    // Selects the old text so that the typed 2 replaces it instead of being added to it.
    window->txtNbRep->selectAll();
    QTest::keyClicks(window->txtNbRep, QStringLiteral("2"));
    EXPECT_EQ(window->scrReprises->value(), 2);
    Click(window->cmdValider);
    EXPECT_TRUE(WaitUntilClosed());
    // The position is left on "Avant", so the bar goes into the record before the cursor: 2 * 10 +
    // 3 in record 3, with record 4 untouched.
    EXPECT_EQ(BarCode(3), QStringLiteral("23"));
    EXPECT_EQ(BarCode(4), QStringLiteral("0"));
    EXPECT_EQ(app.score.CurrentNote, 4);
    EXPECT_TRUE(app.core.EditFocus);
}

TEST_F(BarDialogTest, TheScrollBarSetsTheCountOfAnEndFollowedByAStart) {
    fBMesures* window = OpenOn(5);
    Click(window->optFinDébut);
    Click(window->chkRep);
    window->scrReprises->setValue(4);
    // The scroll bar and the count box follow each other: here the value sets the text, while in
    // the test above the typed text sets the value.
    EXPECT_EQ(window->txtNbRep->text(), QStringLiteral("4"));
    window->cmbPosition->setCurrentIndex(1);
    Click(window->cmdValider);
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_EQ(BarCode(5), QStringLiteral("45"));
}

TEST_F(BarDialogTest, DébutDeRepriseOnTheFirstNoteGoesIntoTheSignature) {
    fBMesures* window = OpenOn(2);
    Click(window->optDébutRep);
    Click(window->chkStartRep);
    Click(window->cmdValider);
    EXPECT_TRUE(WaitUntilClosed());
    // The record before the first event is the signature, record 1, so the code 4 lands there.
    EXPECT_EQ(BarCode(1), QStringLiteral("4"));
    EXPECT_EQ(app.score.CurrentNote, 2);
}

TEST_F(BarDialogTest, AnnulerAndTheCloseBoxStoreNothing) {
    // Copied before the dialog is first opened, so the comparison at the end covers both openings
    // and both ways of leaving.
    const std::vector<QString> before = app.score.Partition;
    fBMesures* window = OpenOn(4);
    Click(window->optNormale);
    Click(window->cmdAnnuler);
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_TRUE(app.core.EditFocus);
    // Cancelling stores nothing but still redraws the score, as its last call on the view.
    EXPECT_EQ(view.calls.last(), QStringLiteral("RedrawScore"));

    window = OpenOn(4);
    Click(window->optFinRep);
    window->close();
    EXPECT_TRUE(WaitUntilClosed());
    EXPECT_EQ(app.score.Partition, before);
    EXPECT_TRUE(app.core.EditFocus);
}

// The repeat count spins like a spin button: the step pointing up gives one repeat more.
class BarDialogSpin : public BarDialogTest, public testing::WithParamInterface<SpinStep> {};

TEST_P(BarDialogSpin, MovesTheCountTheWayTheStepPoints) {
    fBMesures* window = OpenOn(4);
    Click(window->optFinDébut);
    Click(window->chkRep);
    // Starts in the middle so that a step either way gives a different, non-zero count.
    window->scrReprises->setValue(5);
    ASSERT_EQ(window->txtNbRep->text(), QStringLiteral("5"));
    TakeSpinStep(*window->scrReprises, GetParam());
    const int count = 5 + SpinStepDirection(GetParam());
    EXPECT_EQ(window->txtNbRep->text(), QString::number(count));
    window->cmbPosition->setCurrentIndex(1);
    Click(window->cmdValider);
    EXPECT_TRUE(WaitUntilClosed());
    // A step up gives 6 and stores 65; a step down gives 4 and stores 45.
    EXPECT_EQ(BarCode(4), QString::number(count * 10 + 5));
}

INSTANTIATE_TEST_SUITE_P(Steps, BarDialogSpin, testing::ValuesIn(kSpinSteps),
                         [](const auto& info) { return SpinStepName(info.param); });

} // namespace
