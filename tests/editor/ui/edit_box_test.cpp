// The edit box pctEdit on a real score view, offscreen: its place, blinking, focus rules, keys and clicks.
#include "app/editor_scope_of.h"
#include "app/render_scope_of.h"
#include "core/score.h"
#include "editor/cursor.h"
#include "editor/edit_box_draw.h"
#include "editor/edit_box_focus.h"
#include "editor/ui/edit_box.h"
#include "editor/ui/score_editor_view.h"
#include "support/test_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window's redraw sent to the score editor, as fMain sends it.
class RedrawingMainView : public FakeMainView {
public:
    // Has to point at the editor before a redraw is sent: RedrawScore dereferences it without a
    // null check, and the fixture fills it in just before wiring this view.
    ScoreEditorView* editor = nullptr;
    void RedrawScore() override { editor->RedrawScore(); }
};

// Builds one note record whose second field is the position; the separator closes each field, the
// last one too. Quarter(9) reads "2", "9", "4", "1", "0", three "Faux", an empty field, "0", "0",
// an empty field and "Faux".
QString Quarter(int position) {
    const QChar f(kFieldSeparator);
    return QStringLiteral("2") + f + QString::number(position) + f + QStringLiteral("4") + f +
           QStringLiteral("1") + f + QStringLiteral("0") + f + QStringLiteral("Faux") + f +
           QStringLiteral("Faux") + f + QStringLiteral("Faux") + f + f + QStringLiteral("0") + f +
           QStringLiteral("0") + f + f + QStringLiteral("Faux") + f;
}

// Whether the picture holds ink (the note, the staff) or only the background.
bool HasInk(const QImage& image) {
    // The scan stops at the first dark pixel. The box's paper (255, 255, 221) has a lightness of
    // 238, far above the limit of 128, so a bare background gives false, as does an empty image.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 128) {
                return true;
            }
        }
    }
    return false;
}

class EditBoxTest : public ::testing::Test {
protected:
    EditBoxTest()
        : editor(EditorScopeOf(t.app), EditBoxDrawingOf(t.app), new ScoreView(ScoreViewScopeOf(t.app))) {
        t.ViewAtOneHundredPercent();
        view.editor = &editor;
        t.app.view.Wire(view);
        t.app.cursorView.Wire(editor);
        t.app.score.Partition[0] = kDefaultPropertiesRecord;
        t.app.score.Partition[1] = kDefaultSignatureRecord;
        // Records 0 and 1 hold the properties and the signature, so notes start at 2: records 2 to
        // 5 get the positions 9 to 12. Tests that name record 3 or 4 rely on this.
        for (int i = 0; i < 4; ++i) {
            t.app.score.Partition[2 + i] = Quarter(9 + i);
        }
        t.app.core.ScoreLoaded = true;
        // A second widget in the same window that can take the focus, so a test can move the
        // keyboard away from the box without deactivating the window.
        other = new QLineEdit(editor.View());
        other->setGeometry(600, 300, 80, 20);
        editor.View()->resize(900, 400);
        editor.View()->show();
        QApplication::setActiveWindow(editor.View());
        // Qt gives the keyboard focus only within an active window, so the focus tests mean
        // nothing until this wait has succeeded.
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.View()));
        editor.RedrawScore();
        SelectNote(EditorScopeOf(t.app), 2, true);
    }
    EditBox* Box() const { return editor.Box(); }
    // The pixel of the middle of record i's column on line 1.
    QPoint NotePixel(int i) const {
        const EventSlot& place = t.app.layout.EventPlace[i];
        return QPoint((place.X + 100) / 15, (2300 * place.Line + 700) / 15);
    }

    // Declaration order matters: the editor is built from scopes of t.app, so the application has
    // to be constructed before it and destroyed after it.
    TestApp t;
    RedrawingMainView view;
    ScoreEditorView editor;
    QLineEdit* other = nullptr;
};

TEST_F(EditBoxTest, TheBoxIsALightYellowPictureOnTheScoreView) {
    EXPECT_EQ(Box()->objectName(), QStringLiteral("pctEdit"));
    EXPECT_EQ(Box()->parentWidget(), editor.View());
    EXPECT_EQ(Box()->size(), QSize(20, 133));
    EXPECT_EQ(Box()->Edit.objectName(), QStringLiteral("Edit"));
    EXPECT_EQ(Box()->Edit.interval(), 400);
    // The fixture's selection has already drawn in the box, so the background is painted again
    // before a pixel is read.
    Box()->PaintBackground();
    EXPECT_EQ(Box()->Drawing().pixelColor(5, 5), QColor(255, 255, 221));
}

TEST_F(EditBoxTest, SelectingANotePutsTheBoxOnItsColumn) {
    SelectNote(EditorScopeOf(t.app), 3, true);
    const EventSlot& place = t.app.layout.EventPlace[3];
    EXPECT_EQ(Box()->pos(), QPoint(place.X / 15, (2300 * place.Line) / 15));
    EXPECT_TRUE(Box()->Shown());
    EXPECT_TRUE(HasInk(Box()->Drawing()));
}

TEST_F(EditBoxTest, AClickOnANoteSelectsItAndStartsTheBlinking) {
    // Undoes what the fixture's own selection may have started. With the timer stopped and the
    // flag down, the checks below can pass only through the click.
    Box()->Edit.stop();
    t.app.core.EditFocus = false;
    QTest::mouseClick(editor.View(), Qt::LeftButton, Qt::NoModifier, NotePixel(4));
    EXPECT_EQ(t.app.score.CurrentNote, 4);
    EXPECT_TRUE(t.app.core.EditFocus);
    EXPECT_TRUE(Box()->Edit.isActive());
    EXPECT_TRUE(Box()->hasFocus());
    const EventSlot& place = t.app.layout.EventPlace[4];
    EXPECT_EQ(Box()->pos().x(), place.X / 15);
}

TEST_F(EditBoxTest, TheTimerShowsAndClearsTheNoteInTurn) {
    t.app.core.EditFocus = true;
    // From 0, a tick clears the picture and sets 1; the next draws the note and returns to 0. Each
    // wait allows 3000 ms for a 400 ms timer and ends as soon as the value turns.
    t.app.editor.EditBlink = 0;
    Box()->Edit.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.app.editor.EditBlink == 1; }, 3000));
    EXPECT_FALSE(HasInk(Box()->Drawing()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return t.app.editor.EditBlink == 0; }, 3000));
    EXPECT_TRUE(HasInk(Box()->Drawing()));
    Box()->Edit.stop();
}

TEST_F(EditBoxTest, TheBoxOwnsTheKeyboardWhileItHasTheFocus) {
    Box()->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(t.app.core.EditFocus);
    other->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(t.app.core.EditFocus);
    // A blink tick without the keyboard leaves the box and the focus alone.
    t.app.editor.EditBlink = 0;
    EditBlinkTick(EditorScopeOf(t.app));
    EXPECT_EQ(t.app.editor.EditBlink, 0);
    EXPECT_TRUE(other->hasFocus());
    Box()->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(t.app.core.EditFocus);
}

TEST_F(EditBoxTest, ABlinkTickTakesTheKeyboardBackWhileTheBoxOwnsIt) {
    other->setFocus(Qt::OtherFocusReason);
    // Set by hand after the focus has moved, because the box lowers this flag when it loses the
    // focus. In the opposite order the flag would be down and the tick would do nothing.
    t.app.core.EditFocus = true;
    EditBlinkTick(EditorScopeOf(t.app));
    EXPECT_TRUE(Box()->hasFocus());
}

TEST_F(EditBoxTest, SelectingKeepsTheKeyboardOnTheBox) {
    Box()->setFocus(Qt::OtherFocusReason);
    SelectNote(EditorScopeOf(t.app), 3, true);
    // The last argument differs between the two calls, so both ways of selecting are shown to
    // leave the focus alone.
    SelectNote(EditorScopeOf(t.app), 4, false);
    EXPECT_TRUE(Box()->hasFocus());
    EXPECT_TRUE(t.app.core.EditFocus);
}

TEST_F(EditBoxTest, AKeypadDigitReachesTheNoteEntry) {
    SelectNote(EditorScopeOf(t.app), 3, true);
    Box()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Box(), Qt::Key_7, Qt::KeypadModifier);
    // Record 3 already has "4" in its third field, and the digit is appended to it: "4" becomes
    // "47". The separators around 47 in the next check make it match a whole field, not part of a
    // longer one.
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("47"));
    EXPECT_TRUE(t.app.score.Partition[3].contains(QStringLiteral("\u00A447\u00A4")));
}

TEST_F(EditBoxTest, WithoutAScoreKeysEnterNothing) {
    // Only the loaded flag goes down; the records stay in place, so a key that got through would
    // show. Position 9 is the one record 2 was built with.
    t.app.core.ScoreLoaded = false;
    const QString before = t.app.score.Partition[2];
    QTest::keyClick(Box(), Qt::Key_Up);
    EXPECT_EQ(t.app.score.Partition[2], before);
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, 9);
}

TEST_F(EditBoxTest, AHiddenBoxLetsTheClickThroughToTheScore) {
    SelectNote(EditorScopeOf(t.app), 3, true);
    // Taken while the box is still shown. The box is a direct child of the top-level view, so its
    // geometry is already in window coordinates, as the clicks below need.
    const QPoint inBox = Box()->geometry().center();
    t.app.editCursor->HideEditBox();
    EXPECT_FALSE(Box()->Shown());
    // Serves as a marker: selecting a note lowers it. CurrentNote could not tell, being 3 before
    // the click as well.
    t.app.editor.EntryChanged = true;
    // Sent to the native window rather than to a widget, so that Qt itself finds the widget under
    // the point. A click sent straight to the view would reach it even with the box in the way.
    QTest::mouseClick(editor.View()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inBox);
    EXPECT_TRUE(Box()->Shown());
    EXPECT_FALSE(t.app.editor.EntryChanged);
    EXPECT_EQ(t.app.score.CurrentNote, 3);

    // Shown, the box takes the click itself and nothing is selected again.
    t.app.editor.EntryChanged = true;
    QTest::mouseClick(editor.View()->windowHandle(), Qt::LeftButton, Qt::NoModifier, inBox);
    EXPECT_TRUE(t.app.editor.EntryChanged);
}

TEST_F(EditBoxTest, TheRightButtonOnTheBoxPopsTheEditionMenuUp) {
    QMenu menu;
    menu.addAction(QStringLiteral("Annuler"));
    editor.SetEditionMenu(&menu);
    QTest::mouseClick(Box(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 60));
    EXPECT_FALSE(menu.isVisible());
    QTest::mouseClick(Box(), Qt::RightButton, Qt::NoModifier, QPoint(10, 60));
    EXPECT_TRUE(menu.isVisible());
    menu.close();
}

TEST_F(EditBoxTest, ACursorBelowTheViewScrollsItsLineToTheSecondPlace) {
    for (int i = 0; i < 60; ++i) {
        t.app.score.Partition[2 + i] = Quarter(10);
    }
    editor.View()->resize(500, 300);
    editor.RedrawScore();
    int index = 2;
    while (t.app.layout.EventPlace[index].Line < 4) {
        ++index;
    }
    ASSERT_LE(index, 61);
    SelectNote(EditorScopeOf(t.app), index, true);
    ScrollToCurrentNote(CursorLayoutScopeOf(t.app));
    EXPECT_EQ(t.app.display.FirstVisibleLine, 3);
    EXPECT_EQ(editor.View()->ScrollBar()->value(), 3);
    EXPECT_EQ(t.app.score.CurrentNote, index);
    EXPECT_EQ(Box()->pos().y(), 2300 / 15);

    SelectNote(EditorScopeOf(t.app), 2, true);
    ScrollToCurrentNote(CursorLayoutScopeOf(t.app));
    EXPECT_EQ(t.app.display.FirstVisibleLine, 1);
    EXPECT_EQ(Box()->pos().y(), 0);
}

TEST_F(EditBoxTest, AViewLeavesTheWiringOfTheCursorViewToItsMaker) {
    {
        // Lives in an inner block so that its destructor runs too: neither building nor destroying
        // a second view may change which editor the cursor view is wired to.
        ScoreEditorView second(EditorScopeOf(t.app), EditBoxDrawingOf(t.app),
                               new ScoreView(ScoreViewScopeOf(t.app)));
        EXPECT_TRUE(t.app.cursorView.Is(editor));
    }
    EXPECT_TRUE(t.app.cursorView.Is(editor));
}

TEST_F(EditBoxTest, TheEditCursorMovesTheBoxThroughTheEditor) {
    t.app.editCursor->SelectNote(4, true);
    const EventSlot& place = t.app.layout.EventPlace[4];
    EXPECT_EQ(t.app.score.CurrentNote, 4);
    EXPECT_EQ(Box()->pos(), QPoint(place.X / 15, (2300 * place.Line) / 15));
    EXPECT_TRUE(Box()->Shown());
}

} // namespace
