// The chord dialog fAccord offscreen: its controls, the chord its lists build, and what "Valider",
// "Annuler" and the close box leave in the score; the dialog host of the main window.
#include "app/editor_scope_of.h"
#include "editor/ui/chord_dialog.h"

#include "app/initialise.h"
#include "app/ui/score_dialogs.h"
#include "editor/cursor.h"
#include "editor/cursor_view.h"
#include "editor/ui/text_dialog.h"
#include "files/ui/properties_dialog.h"
#include "files/ui/signature_dialog.h"
#include "support/case_name.h"
#include "support/test_app.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The blink timer is all the dialogs ask of the score view.
class BlinkCountingView : public CursorView {
public:
    void MoveEditBox(int, int) override {}
    void ShowEditBox(bool) override {}
    void FocusEditBox() override {}
    void PaintEditBox() override {}
    void ClearEditBox() override {}
    // A dialog that closes hands the keyboard back to the score and restarts the blinking through
    // this call, so the count tells how many times that happened.
    void StartBlinkTimer() override { ++blinkStarts; }
    int ViewWidth() const override { return 15000; }
    int ViewHeight() const override { return 4600; }
    void SetScrollValue(int) override {}
    void SetScrollMaximum(int) override {}
    void SetPositionSlider(int) override {}
    void PopUpEditionMenu() override {}
    // Starts at 0 in each test, because GoogleTest builds a new fixture, and with it a new view,
    // for every test.
    int blinkStarts = 0;
};

// Split at "¤", field 11 is the chord, empty here. The closing "¤" belongs to the record and must
// survive a rewrite, since one test compares the whole string.
const QString kNote = QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
// Field 11 holds a chord: its name, a "%", then six note codes with a "%" after each. G7 has five
// notes, so the sixth code is empty and the field ends in "%%".
const QString kNoteWithChord = QStringLiteral("2¤8¤5¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤G7%37%3B%32%35%37%%¤Faux¤");

// The windows of that class open over `main`.
template <typename Window> QList<Window*> OpenWindows(const QWidget& main) {
    // Dialogs are direct children of `main`, so deeper widgets are not searched. The visibility
    // test leaves out a window that was closed but still exists as an object.
    QList<Window*> windows;
    for (QWidget* child : main.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto* window = dynamic_cast<Window*>(child); window && window->isVisible()) {
            windows << window;
        }
    }
    return windows;
}

// A field past the end gives an empty string, just as an empty field does. A test that expects ""
// should therefore also check another field, to know that the record is still whole.
QString Field(const QString& record, int k) {
    return record.split(QChar(kFieldSeparator)).value(k);
}

class ChordDialogTest : public testing::Test {
protected:
    ChordDialogTest() {
        InitialiseState(t.app, false);
        t.app.core.ScoreLoaded = true;
        // Blink starts reach the counting view through this wiring, so it has to be in place
        // before a dialog opens or closes.
        t.app.cursorView.Wire(cursor);
        t.app.score.Partition[2] = kNote;
        t.app.score.Partition[3] = kNoteWithChord;
        main.resize(800, 600);
        main.show();
    }
    // The cursor on `index` with its record in the buffer, then the dialog opened.
    fAccord* OpenOn(int index) {
        // The cursor index and the note buffer must both be set before the window opens, as the
        // dialog chooses its captions and enables its delete option from the current record.
        t.app.score.CurrentNote = static_cast<int16_t>(index);
        LoadNoteBuffer(t.app.score, index, t.app.editor.NoteBuffer);
        return OpenChordWindow(EditorScopeOf(t.app), &main);
    }
    // Clicks the row as a user would, so that the dialog's own handlers run. The assertions return
    // from this helper and not from the calling test, which goes on after a failure here.
    void Choose(QListWidget* list, const QString& text) {
        const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        // The position before scrolling, kept just for the failure message below; the click must
        // not use it.
        const QRect place = list->visualItemRect(items.first());
        // Scrolling moves the rows within the viewport, so the rectangle to click is asked for
        // again afterwards. A row out of sight would otherwise be missed.
        list->scrollToItem(items.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        ASSERT_EQ(list->currentItem(), items.first()) << place.y();
    }
    // Texts in note order, index 0 being note 1. This is not the order on screen, where note 6
    // stands before note 5.
    QStringList Labels(const fAccord* w) const {
        QStringList labels;
        for (const QLabel* label : w->lblNote) {
            labels << label->text();
        }
        return labels;
    }
    // The boxes are never shown, but their texts can still be read and are the codes that go into
    // the record.
    QStringList Codes(const fAccord* w) const {
        QStringList codes;
        for (const QLineEdit* box : w->txtNote) {
            codes << box->text();
        }
        return codes;
    }

    // Members are destroyed in reverse order: `main` goes first with the dialogs it owns, while
    // the view and the application state they use still exist.
    TestApp t;
    BlinkCountingView cursor;
    QWidget main;
};

TEST_F(ChordDialogTest, OpensWithCMajorOnARecordWithoutChord) {
    fAccord* w = OpenOn(2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Charger un accords"));
    EXPECT_TRUE(w->isVisible());
    // The score gives up the keyboard while the dialog is open; the tests that close it expect
    // this flag to be true again.
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_TRUE(w->optAdd->isChecked());
    EXPECT_EQ(w->optAdd->text(), QStringLiteral("Insérer un accord d'accompagnement"));
    EXPECT_FALSE(w->optDel->isEnabled());
    EXPECT_EQ(w->optDel->text(), QStringLiteral("Supprimer l'accord en cours"));
    EXPECT_EQ(w->lstNote->currentItem()->text(), QStringLiteral("C"));
    EXPECT_EQ(w->lstPlus->currentItem()->text(), QStringLiteral("M"));
    EXPECT_EQ(w->txtNom->text(), QStringLiteral("C"));
    // A code is hexadecimal text, 30 for C plus the semitones above it: E is 30 + 4 = 34 and G is
    // 30 + 7 = 37. The root comes again as the fourth note, and unused places stay empty.
    EXPECT_EQ(Codes(w), (QStringList{"30", "34", "37", "30", "", ""}));
    EXPECT_EQ(Labels(w), (QStringList{"C", "E", "G", "C", "", ""}));
    EXPECT_TRUE(w->txtNom->isReadOnly());
    for (const QLineEdit* box : w->txtNote) {
        EXPECT_FALSE(box->isVisible());
    }
    w->close();
}

TEST_F(ChordDialogTest, OnARecordWithAChordOffersToModifyOrDelete) {
    fAccord* w = OpenOn(3);
    EXPECT_EQ(w->optAdd->text(), QStringLiteral("Modifier l'accord d'accompagnement"));
    EXPECT_TRUE(w->optDel->isEnabled());
    // The chord in the record is not loaded into the lists.
    EXPECT_EQ(w->txtNom->text(), QStringLiteral("C"));
    w->close();
}

TEST_F(ChordDialogTest, ControlsCarryTheirCaptionsAndTips) {
    fAccord* w = OpenOn(2);
    EXPECT_EQ(w->chkDièse->text(), QStringLiteral("#"));
    EXPECT_EQ(w->chkDièse->toolTip(), QStringLiteral("Dièse"));
    EXPECT_EQ(w->chkBémol->text(), QStringLiteral("b"));
    EXPECT_EQ(w->chkBémol->toolTip(), QStringLiteral("Bémol"));
    EXPECT_EQ(w->chkBaseD->text(), QStringLiteral("#"));
    EXPECT_EQ(w->chkBaseB->text(), QStringLiteral("b"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Nom :"));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("/"));
    EXPECT_EQ(w->txtNom->toolTip(), QStringLiteral("Nom de l'accord"));
    EXPECT_EQ(w->cmdValider->text(), QStringLiteral("Valider"));
    EXPECT_EQ(w->cmdValider->toolTip(), QStringLiteral("Valider l'insertion de l'accord"));
    EXPECT_EQ(w->cmdAnnuler->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(w->cmdAnnuler->toolTip(), QStringLiteral("Annuler"));
    EXPECT_EQ(w->lstBase->count(), 8);
    // The count of 8 includes this first row, a single space, which stands for no bass note.
    EXPECT_EQ(w->lstBase->item(0)->text(), QStringLiteral(" "));
    EXPECT_EQ(w->lstPlus->count(), 14);
    // No minimise or maximise button, a fixed size.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    w->close();
}

TEST_F(ChordDialogTest, NameLabelsStandInTheOrderOneTwoThreeFourSixFive) {
    fAccord* w = OpenOn(2);
    Choose(w->lstPlus, QStringLiteral("13"));
    // Takes the note number from 1 and maps the label's corner to the window, so that positions
    // compare even if labels have different parents.
    const auto x = [w](int note) { return w->lblNote[note - 1]->mapTo(w, QPoint(0, 0)).x(); };
    EXPECT_LT(x(1), x(2));
    EXPECT_LT(x(2), x(3));
    EXPECT_LT(x(3), x(4));
    EXPECT_LT(x(4), x(6));
    EXPECT_LT(x(6), x(5));
    w->close();
}

TEST_F(ChordDialogTest, ClicksBuildTheChord) {
    fAccord* w = OpenOn(2);
    Choose(w->lstNote, QStringLiteral("B"));
    QTest::mouseClick(w->chkBémol, Qt::LeftButton);
    Choose(w->lstPlus, QStringLiteral("7"));
    EXPECT_EQ(w->txtNom->text(), QStringLiteral("Bb7"));
    // Codes stay within one octave: D is four semitones above Bb, but 3A + 4 passes 3B and wraps
    // round to 32. The seventh is labelled G# although the root keeps its flat name.
    EXPECT_EQ(Codes(w), (QStringList{"3A", "32", "35", "38", "3A", ""}));
    EXPECT_EQ(Labels(w), (QStringList{"Bb", "D", "F", "G#", "Bb", ""}));
    Choose(w->lstBase, QStringLiteral("D"));
    EXPECT_EQ(w->txtNom->text(), QStringLiteral("Bb7/D"));
    // The bass takes the place of note 1, so 3A becomes 32.
    EXPECT_EQ(Codes(w).first(), QStringLiteral("32"));
    w->close();
}

TEST_F(ChordDialogTest, TickingOneAccidentalUnticksTheOther) {
    fAccord* w = OpenOn(2);
    QTest::mouseClick(w->chkDièse, Qt::LeftButton);
    EXPECT_EQ(w->txtNom->text(), QStringLiteral("C#"));
    QTest::mouseClick(w->chkBémol, Qt::LeftButton);
    EXPECT_FALSE(w->chkDièse->isChecked());
    EXPECT_TRUE(w->chkBémol->isChecked());
    EXPECT_EQ(w->txtNom->text(), QStringLiteral("Cb"));
    // The bass accidentals exclude each other like those of the root, here ticked in the opposite
    // order.
    QTest::mouseClick(w->chkBaseB, Qt::LeftButton);
    QTest::mouseClick(w->chkBaseD, Qt::LeftButton);
    EXPECT_FALSE(w->chkBaseB->isChecked());
    // No bass letter: the name ends in "#" and note 1 is empty.
    EXPECT_EQ(w->txtNom->text(), QStringLiteral("Cb#"));
    EXPECT_EQ(Codes(w).first(), QString());
    w->close();
}

TEST_F(ChordDialogTest, ValiderStoresTheChordAndGivesTheKeyboardBack) {
    fAccord* w = OpenOn(2);
    Choose(w->lstNote, QStringLiteral("A"));
    Choose(w->lstPlus, QStringLiteral("m7"));
    Choose(w->lstBase, QStringLiteral("G"));
    QTest::mouseClick(w->cmdValider, Qt::LeftButton);
    // The window is read after it has closed, so closing must hide it without destroying it at
    // once.
    EXPECT_FALSE(w->isVisible());
    // Am7 alone would be 39, 30, 34, 37, 39; the bass G replaces the first 39 with 37.
    EXPECT_EQ(Field(t.app.score.Partition[2], 11), QStringLiteral("Am7/G%37%30%34%37%39%%"));
    // Every other field of the record as it was.
    EXPECT_EQ(t.app.score.Partition[2],
              QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤Am7/G%37%30%34%37%39%%¤Faux¤"));
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(t.app.core.EditFocus);
    // One start in all: opening the dialog adds none, closing it adds one.
    EXPECT_EQ(cursor.blinkStarts, 1);
    EXPECT_EQ(t.view.calls.last(), QStringLiteral("RedrawScore"));
}

TEST_F(ChordDialogTest, ValiderWithDeleteRemovesTheChord) {
    fAccord* w = OpenOn(3);
    QTest::mouseClick(w->optDel, Qt::LeftButton);
    // Without this check, a click that failed to select the option would let "Valider" take the
    // other path, and the failure would show up further down.
    ASSERT_TRUE(w->optDel->isChecked());
    QTest::mouseClick(w->cmdValider, Qt::LeftButton);
    EXPECT_EQ(Field(t.app.score.Partition[3], 11), QString());
    // The hole is still there, so the record was edited and not emptied.
    EXPECT_EQ(Field(t.app.score.Partition[3], 2), QStringLiteral("5"));
}

TEST_F(ChordDialogTest, AnnulerAndTheCloseBoxChangeNothing) {
    // Both passes use the same record, so the second also relies on the first having left it
    // unchanged.
    for (const bool closeBox : {false, true}) {
        fAccord* w = OpenOn(3);
        QTest::mouseClick(w->chkDièse, Qt::LeftButton);
        if (closeBox) {
            w->close();
        } else {
            QTest::mouseClick(w->cmdAnnuler, Qt::LeftButton);
        }
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(t.app.score.Partition[3], kNoteWithChord);
        EXPECT_FALSE(t.app.core.Dirty);
        EXPECT_TRUE(t.app.core.EditFocus);
    }
    // One start for each way of closing.
    EXPECT_EQ(cursor.blinkStarts, 2);
}

TEST_F(ChordDialogTest, TheBackgroundPictureIsTiledOverTheWindow) {
    fAccord* w = OpenOn(2);
    const QImage shot = w->grab().toImage();
    // An empty widget of the same size gives the default background, to compare at the same point
    // near the bottom left corner.
    const QImage plain = [&] {
        QWidget blank;
        blank.resize(w->size());
        return blank.grab().toImage();
    }();
    EXPECT_NE(shot.pixelColor(2, shot.height() - 3), plain.pixelColor(2, plain.height() - 3));
    w->close();
}

TEST_F(ChordDialogTest, TheHostOpensEachWindowOnceOverTheMainWindow) {
    QtScoreDialogs host(t.app, &main);
    host.ShowChordDialog();
    // The second call must find the window already open and not add another.
    host.ShowChordDialog();
    EXPECT_EQ(OpenWindows<fAccord>(main).size(), 1);
    host.ShowTextDialog();
    host.ShowPropertiesDialog();
    host.ShowSignatureDialog();
    EXPECT_EQ(OpenWindows<fTexte>(main).size(), 1);
    EXPECT_EQ(OpenWindows<fPropriétés>(main).size(), 1);
    auto signatures = OpenWindows<fSignature>(main);
    ASSERT_EQ(signatures.size(), 1);
    // Measured as a difference, so that earlier starts do not matter.
    const int before = cursor.blinkStarts;
    // Closing the signature dialog by any means restarts the blinking.
    signatures.first()->close();
    EXPECT_EQ(cursor.blinkStarts, before + 1);
    for (QWidget* child : main.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        child->close();
    }
}

// Enter is "Valider" wherever the keyboard is in the dialog, except on "Annuler", which it presses.
struct ChordEnterCase {
    const char* where;
    Qt::Key key;
    // False when the key presses "Annuler", which must leave the chord field empty.
    bool stored;
};

class ChordDialogEnter : public ChordDialogTest, public testing::WithParamInterface<ChordEnterCase> {};

TEST_P(ChordDialogEnter, PressesTheDefaultButtonOrTheOneWithTheKeyboard) {
    fAccord* w = OpenOn(2);
    // G7 differs from the chord the dialog opens with, so the stored text shows that these choices
    // were taken.
    Choose(w->lstNote, QStringLiteral("G"));
    Choose(w->lstPlus, QStringLiteral("7"));
    const QString where = QString::fromLatin1(GetParam().where);
    QWidget* target = where == "lstPlus"      ? static_cast<QWidget*>(w->lstPlus)
                      : where == "chkDièse"   ? static_cast<QWidget*>(w->chkDièse)
                      : where == "optAdd"     ? static_cast<QWidget*>(w->optAdd)
                      : where == "cmdAnnuler" ? static_cast<QWidget*>(w->cmdAnnuler)
                                              : static_cast<QWidget*>(w->lstBase);
    target->setFocus();
    // Qt::Key_Enter is the keypad's key and a real press carries the keypad modifier;
    // Qt::Key_Return is the main one and carries none.
    const Qt::KeyboardModifiers modifiers =
        GetParam().key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    // The event goes straight to the widget; if the widget ignores it, Qt passes it up to the
    // dialog, which can then press its default button.
    QTest::keyClick(target, GetParam().key, modifiers);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Field(t.app.score.Partition[2], 11),
              GetParam().stored ? QStringLiteral("G7%37%3B%32%35%37%%") : QString());
    EXPECT_TRUE(t.app.core.EditFocus);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChordDialogEnter,
                         testing::Values(ChordEnterCase{"lstPlus", Qt::Key_Return, true},
                                         ChordEnterCase{"lstBase", Qt::Key_Enter, true},
                                         ChordEnterCase{"chkDièse", Qt::Key_Return, true},
                                         ChordEnterCase{"optAdd", Qt::Key_Return, true},
                                         ChordEnterCase{"cmdAnnuler", Qt::Key_Return, false}),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, hence a suffix for the key in place of its number.
                             return CaseText(info.param.where) +
                                    (info.param.key == Qt::Key_Enter ? "Enter" : "Return");
                         });

} // namespace
