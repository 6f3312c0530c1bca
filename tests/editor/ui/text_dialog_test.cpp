// The text dialog fTexte offscreen: the text of the note under the cursor, Enter as "Valider", "Annuler".
#include "app/editor_scope_of.h"
#include "editor/ui/text_dialog.h"

#include "app/initialise.h"
#include "editor/cursor.h"
#include "support/test_app.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Opens the text dialog fTexte on one event of a small score and checks what each way of leaving
// it writes back. The text is the ninth field of the record, "la" here, and Text2 reads it from
// slot 2. "Valider" or the release of Enter stores the box's content there, while "Annuler", the
// close box and plain typing leave the record as it was.
const QString kNoteWithText = QStringLiteral("2¤8¤5¤2¤0¤Faux¤Faux¤Faux¤la¤0¤0¤¤Faux¤");

class TextDialogTest : public testing::Test {
protected:
    TextDialogTest() {
        InitialiseState(t.app, false);
        t.app.core.ScoreLoaded = true;
        t.app.score.Partition[2] = kNoteWithText;
        main.show();
    }
    fTexte* OpenOn(int index) {
        // The cursor position and the note buffer are set to the same event before the window
        // opens. The index is narrowed to 16 bits, so it has to fit.
        t.app.score.CurrentNote = static_cast<int16_t>(index);
        LoadNoteBuffer(t.app.score, index, t.app.editor.NoteBuffer);
        return OpenTextWindow(EditorScopeOf(t.app), &main);
    }
    // value() returns an empty string when the record has fewer than nine fields, so a short
    // record fails a comparison without an out-of-range access.
    QString Text2() const { return t.app.score.Partition[2].split(QChar(kFieldSeparator)).value(8); }

    TestApp t;
    QWidget main;
};

TEST_F(TextDialogTest, OpensOnTheTextOfTheNote) {
    fTexte* w = OpenOn(2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Texte"));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Texte à insérer au dessus de la note :"));
    EXPECT_EQ(w->cmdAnnuler->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(w->cmdValider->text(), QStringLiteral("Valider"));
    EXPECT_EQ(w->txtTexte->text(), QStringLiteral("la"));
    EXPECT_FALSE(t.app.core.EditFocus);
    // The timer's settings are checked without waiting for it to fire.
    EXPECT_TRUE(w->Timer.isSingleShot());
    EXPECT_EQ(w->Timer.interval(), 200);
    EXPECT_TRUE(w->Timer.isActive());
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    w->close();
}

TEST_F(TextDialogTest, ValiderWithAnEmptyBoxRemovesTheText) {
    fTexte* w = OpenOn(2);
    w->txtTexte->clear();
    QTest::mouseClick(w->cmdValider, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    // Only the ninth field is emptied. Its separators stay, so the fields after it keep their
    // positions.
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤8¤5¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_EQ(t.view.calls.last(), QStringLiteral("RedrawScore"));
}

TEST_F(TextDialogTest, ReleasingEnterValidatesWithoutAClick) {
    fTexte* w = OpenOn(2);
    w->txtTexte->setText(QStringLiteral("sol"));
    // No key press is sent: the release alone has to validate.
    QTest::keyRelease(w->txtTexte, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Text2(), QStringLiteral("sol"));
}

TEST_F(TextDialogTest, KeypadEnterValidatesToo) {
    fTexte* w = OpenOn(2);
    w->txtTexte->setText(QStringLiteral("mi"));
    // The keypad's Enter has its own key code, Key_Enter, distinct from Key_Return, so it needs a
    // separate check.
    QTest::keyRelease(w->txtTexte, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Text2(), QStringLiteral("mi"));
}

TEST_F(TextDialogTest, TypingIsNotValidating) {
    fTexte* w = OpenOn(2);
    QTest::keyClicks(w->txtTexte, QStringLiteral("do"));
    EXPECT_TRUE(w->isVisible());
    // The box has changed, but the record keeps "la" until the text is validated.
    EXPECT_EQ(Text2(), QStringLiteral("la"));
    w->close();
}

TEST_F(TextDialogTest, AnnulerAndTheCloseBoxChangeNothing) {
    for (const bool closeBox : {false, true}) {
        fTexte* w = OpenOn(2);
        w->txtTexte->setText(QStringLiteral("autre"));
        if (closeBox) {
            w->close();
        } else {
            QTest::mouseClick(w->cmdAnnuler, Qt::LeftButton);
        }
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(t.app.score.Partition[2], kNoteWithText);
        EXPECT_FALSE(t.app.core.Dirty);
        // Leaving without a change still ends in a redraw, although the record and Dirty are
        // untouched.
        EXPECT_EQ(t.view.calls.last(), QStringLiteral("RedrawScore"));
    }
}

TEST_F(TextDialogTest, OnAnEmptySlotTheBoxOpensEmpty) {
    // The fixture fills slot 2 only, so slot 3 has no text to show.
    fTexte* w = OpenOn(3);
    EXPECT_EQ(w->txtTexte->text(), QString());
    w->close();
}

} // namespace
