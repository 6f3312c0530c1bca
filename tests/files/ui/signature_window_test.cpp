// The signature dialog fSignature offscreen: its boxes, the exclusive key check boxes, the strong beats
// that follow the unit, and record 1 after "Valider", "Annuler" or the close box.
#include "app/files_scope_of.h"
#include "files/ui/signature_dialog.h"

#include "app/initialise.h"
#include "files/ui/key_picture.h"
#include "support/test_app.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the real signature dialog over a new score. Open goes through OpenSignatureWindow, and
// the tests click the check boxes and edit the combo boxes as a user would. The window works on
// its own controls and the key picture until it closes: only "Valider" carries them into record 1
// and the score, while "Annuler" and the close box leave both as they were. EditFocus is false
// while the window is open and true again after "Valider".
class SignatureWindowTest : public testing::Test {
protected:
    SignatureWindowTest() {
        InitialiseState(t.app, false);
        t.app.core.ScoreLoaded = true;
        main.resize(900, 700);
        main.show();
    }
    fSignature* Open() { return OpenSignatureWindow(RecordDialogScopeOf(t.app), &main); }
    // A reference into the score, so that a test can give record 1 a bar line before opening the
    // window.
    QString& Record1() { return t.app.score.Partition[1]; }

    TestApp t;
    QWidget main;
};

TEST_F(SignatureWindowTest, OpensOnTheSignatureInForce) {
    t.app.score.TimeSigBeats = 3;
    t.app.score.TimeSigUnit = 4;
    t.app.score.StrongBeatEighths = 2;
    t.app.score.KeySharps[1] = true;
    t.app.score.KeyFlats[6] = true;
    fSignature* w = Open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Signature"));
    // The quotients are whole: 411 by 176 pixels. Equal minimum and maximum sizes below mean that
    // the window cannot be resized.
    EXPECT_EQ(w->size(), QSize(6165 / 15, 2640 / 15));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_EQ(w->txtSign1->currentText(), QStringLiteral("3"));
    EXPECT_EQ(w->txtSign2->currentText(), QStringLiteral("4"));
    EXPECT_EQ(w->txtNbCrA->currentText(), QStringLiteral("2"));
    // Checks the boxes that must be off as well as the two that are on; the numbers run from 1, as
    // in the score's arrays.
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(w->chkDièses[i]->isChecked(), i == 1) << i;
        EXPECT_EQ(w->chkBémol[i]->isChecked(), i == 6) << i;
    }
    // The picture must show the signs as soon as the window opens, before any click.
    EXPECT_TRUE(w->imgArmure->Shown().Dièses[1]);
    EXPECT_TRUE(w->imgArmure->Shown().Bémols[6]);
    w->close();
}

TEST_F(SignatureWindowTest, ControlsCarryTheirTexts) {
    fSignature* w = Open();
    QStringList labels;
    for (const QLabel* label : w->findChildren<QLabel*>()) {
        labels << label->text();
    }
    for (const char* text : {"Signature :", "Armure :", "Temps forts toutes les", "croches"}) {
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_EQ(w->cmdAnnuler->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(w->cmdValider->text(), QStringLiteral("Valider"));
    EXPECT_EQ(w->txtSign1->count(), 16);
    EXPECT_EQ(w->txtSign2->count(), 5);
    EXPECT_EQ(w->txtNbCrA->count(), 30);
    // Each row runs left to right in the order of its signs.
    for (int i = 1; i < 7; ++i) {
        EXPECT_LT(w->chkDièses[i]->x(), w->chkDièses[i + 1]->x());
        EXPECT_LT(w->chkBémol[i]->x(), w->chkBémol[i + 1]->x());
        EXPECT_LT(w->chkDièses[i]->y(), w->chkBémol[i]->y());
    }
    w->close();
}

TEST_F(SignatureWindowTest, SharpThenFlatOfTheSameNumberLeavesTheFlat) {
    // Set before opening, so that field 10 holds a 21 which "Valider" has to keep.
    Record1() = QStringLiteral("10¤4¤4¤0000000¤¤¤¤¤¤2¤21¤¤¤¤¤¤");
    fSignature* w = Open();
    // Real clicks, so that the exclusion passes through the window's own handlers and reaches the
    // picture too.
    QTest::mouseClick(w->chkDièses[3], Qt::LeftButton);
    QTest::mouseClick(w->chkBémol[3], Qt::LeftButton);
    EXPECT_FALSE(w->chkDièses[3]->isChecked());
    EXPECT_TRUE(w->chkBémol[3]->isChecked());
    EXPECT_TRUE(w->imgArmure->Shown().Bémols[3]);
    EXPECT_FALSE(w->imgArmure->Shown().Dièses[3]);
    QTest::mouseClick(w->cmdValider, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    // The bar line before the first event stays in field 10.
    EXPECT_EQ(Record1(), QStringLiteral("10¤4¤4¤0020000¤¤¤¤¤¤2¤21¤¤¤¤¤¤"));
    EXPECT_TRUE(t.app.score.KeyFlats[3]);
    EXPECT_FALSE(t.app.score.KeySharps[3]);
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(t.app.core.EditFocus);
}

TEST_F(SignatureWindowTest, SixEightSetsThreeStrongBeatsWhenTheUnitBoxIsLeft) {
    fSignature* w = Open();
    QApplication::setActiveWindow(w);
    w->txtSign1->setEditText(QStringLiteral("6"));
    // Leaving the unit box is what sets the strong beats, so the focus goes there before the text
    // changes and moves on afterwards.
    w->txtSign2->setFocus();
    w->txtSign2->setEditText(QStringLiteral("8"));
    w->txtNbCrA->setFocus();
    // True when the focus did not really move from one box to the other, in which case UnitBoxLeft
    // may not have run.
    if (w->txtSign2->hasFocus() || !w->txtNbCrA->hasFocus()) {
        // Without a window that takes the keyboard, leave the box by hand.
        w->UnitBoxLeft();
    }
    EXPECT_EQ(w->txtNbCrA->currentText(), QStringLiteral("3"));
    QTest::mouseClick(w->cmdValider, Qt::LeftButton);
    // The 3 in field 9 comes from the unit 8. Field 10 was empty in the new score and is written
    // as 0.
    EXPECT_EQ(Record1(), QStringLiteral("10¤6¤8¤0000000¤¤¤¤¤¤3¤0¤¤¤¤¤¤"));
    EXPECT_EQ(t.app.score.TimeSigBeats, 6);
    EXPECT_EQ(t.app.score.TimeSigUnit, 8);
    EXPECT_EQ(t.app.score.StrongBeatEighths, 3);
}

TEST_F(SignatureWindowTest, AnnulerAndTheCloseBoxStoreNothing) {
    int afterClose = 0;
    for (const bool closeBox : {false, true}) {
        const QString before = Record1();
        fSignature* w = Open();
        // Set on each window after it is opened; the count of 2 at the end shows one call for each
        // way of closing.
        w->AfterClose = [&afterClose] { ++afterClose; };
        // Changes a key box and the beats first, so that closing has something to throw away.
        QTest::mouseClick(w->chkDièses[2], Qt::LeftButton);
        w->txtSign1->setEditText(QStringLiteral("7"));
        // Cleared after opening and editing, so that the list below holds only what closing does.
        t.view.calls.clear();
        if (closeBox) {
            w->close();
        } else {
            QTest::mouseClick(w->cmdAnnuler, Qt::LeftButton);
        }
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(Record1(), before);
        // The tick and the 7 stayed in the controls: the score still has no sharp 2 and its 4
        // beats.
        EXPECT_FALSE(t.app.score.KeySharps[2]);
        EXPECT_EQ(t.app.score.TimeSigBeats, 4);
        EXPECT_FALSE(t.app.core.Dirty);
        EXPECT_EQ(t.view.calls, QStringList{QStringLiteral("RedrawScore")});
    }
    EXPECT_EQ(afterClose, 2);
}

} // namespace
