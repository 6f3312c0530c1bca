// The keyboard of the real main window: keys act when pressed and again while held, a release whose press
// went to a dialog or a menu enters nothing, and the edit box gets the keyboard back when a menu closes.
#include "app/editor_scope_of.h"
#include "e2e_harness.h"
#include "editor/cursor.h"
#include "editor/ui/range_dialog.h"
#include "editor/ui/range_frame_shape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <vector>

namespace {

constexpr int kNotes = 32;

QString Note(int position) {
    return EventRecord(
        {"2", QString::number(position), "4", "1", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"});
}

QStringList Notes(int count) {
    QStringList notes;
    for (int i = 0; i < count; ++i)
        notes << Note(6 + i % 8);
    return notes;
}

QWidget* EditBoxOf(const fMain& window) {
    return window.findChild<QWidget*>(QStringLiteral("pctEdit"));
}

class E2eKeyboardTest : public EditorHarness {
protected:
    QWidget* EditBox() const { return EditBoxOf(window); }

    // A score of 32 notes, unmodified, with the cursor on the last one.
    void SetUp() override {
        OpenScoreWith(Notes(kNotes));
        SelectNote(EditorScopeOf(t.app), kNotes + 1, true);
        ASSERT_EQ(CurrentNote(), kNotes + 1);
        ASSERT_FALSE(t.app.core.Dirty);
        before_ = t.app.score.Partition;
    }

    // A press the keyboard repeats while the key is held.
    void RepeatedPress(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(EditBox(), &event);
    }

    // Every record as it was, the cursor moved to `cursor`.
    void ExpectUnchangedWithCursorOn(int cursor) const {
        EXPECT_EQ(CurrentNote(), cursor);
        EXPECT_FALSE(t.app.core.Dirty);
        EXPECT_TRUE(t.app.score.Partition == before_);
    }

    void ExpectScoreUntouched() const {
        EXPECT_FALSE(t.app.core.Dirty);
        EXPECT_EQ(CurrentNote(), kNotes + 1);
        EXPECT_TRUE(Record(kNotes + 2).isEmpty()) << "a note was added";
        EXPECT_TRUE(t.app.score.Partition == before_);
    }

    std::vector<QString> before_;
};

// A key whose press went elsewhere.
struct ReleaseCase {
    std::string name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class E2eStrayReleaseTest : public E2eKeyboardTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(E2eStrayReleaseTest, EntersNothing) {
    const ReleaseCase& c = GetParam();
    EditBox()->setFocus();
    QTest::keyRelease(EditBox(), c.key, c.modifiers);
    ExpectScoreUntouched();
}

INSTANTIATE_TEST_SUITE_P(, E2eStrayReleaseTest,
                         ::testing::Values(ReleaseCase{"Enter", Qt::Key_Return, Qt::NoModifier},
                                           ReleaseCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier},
                                           ReleaseCase{"Space", Qt::Key_Space, Qt::NoModifier},
                                           ReleaseCase{"Right", Qt::Key_Right, Qt::NoModifier},
                                           ReleaseCase{"Left", Qt::Key_Left, Qt::NoModifier},
                                           ReleaseCase{"Up", Qt::Key_Up, Qt::NoModifier},
                                           ReleaseCase{"KeypadDigit", Qt::Key_4, Qt::KeypadModifier},
                                           ReleaseCase{"Delete", Qt::Key_Delete, Qt::NoModifier},
                                           ReleaseCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier},
                                           ReleaseCase{"Letter", Qt::Key_S, Qt::NoModifier}),
                         [](const auto& info) { return info.param.name; });

TEST_F(E2eKeyboardTest, CtrlSThenTheNameAndEnterInTheSaveDialogSavesAndAddsNoNote) {
    // A score never saved: "Enregistrer" asks for a name.
    t.app.core.CurrentFile.clear();
    const QString path = t.Path(QStringLiteral("chanson.bsl"));
    t.fileDialogs.saveAnswers << path;
    EditBox()->setFocus();
    // Ctrl and S pressed in the edit box: the shortcut opens the save dialog, which is given the name and
    // closed with Enter; the releases then reach the edit box.
    QTest::keyPress(EditBox(), Qt::Key_Control);
    QTest::keyPress(EditBox(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(t.app.core.CurrentFile, path);
    QTest::keyRelease(EditBox(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyRelease(EditBox(), Qt::Key_Control);
    QTest::keyRelease(EditBox(), Qt::Key_Return);
    QCoreApplication::processEvents();

    EXPECT_EQ(CurrentNote(), kNotes + 1);
    EXPECT_TRUE(Record(kNotes + 2).isEmpty()) << "a 33rd note appeared";
    EXPECT_FALSE(t.app.core.Dirty);
    EXPECT_EQ(window.StatusPanel(4), QStringLiteral("Note : %1").arg(kNotes));
}

TEST_F(E2eKeyboardTest, KeysActWhenPressedAndAgainWhileHeld) {
    SelectNote(EditorScopeOf(t.app), 2, true);
    QTest::keyPress(EditBox(), Qt::Key_Right);
    EXPECT_EQ(CurrentNote(), 3);
    // The arrow held: each press the keyboard repeats moves on.
    RepeatedPress(Qt::Key_Right);
    RepeatedPress(Qt::Key_Right);
    EXPECT_EQ(CurrentNote(), 5);
    QTest::keyRelease(EditBox(), Qt::Key_Right);
    EXPECT_EQ(CurrentNote(), 5);
    RepeatedPress(Qt::Key_Left);
    EXPECT_EQ(CurrentNote(), 4);
    const int16_t position = t.app.editor.NoteBuffer.Position;
    RepeatedPress(Qt::Key_Up);
    RepeatedPress(Qt::Key_Up);
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, position - 2);
    EXPECT_EQ(Field(4, 1), QString::number(position - 2));
}

// Ctrl before the Z of Ctrl+Z would commit the note and take the undo copy with it.
TEST_F(E2eKeyboardTest, ModifiersAloneEnterNothing) {
    EditBox()->setFocus();
    for (const Qt::Key key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_CapsLock})
        QTest::keyPress(EditBox(), key);
    ExpectScoreUntouched();
}

// A menu's own keys still commit the note, at once: its command changes the note only.
TEST_F(E2eKeyboardTest, ANoteMenuKeyCommitsWhenPressed) {
    EditBox()->setFocus();
    QTest::keyPress(EditBox(), Qt::Key_F2);
    EXPECT_EQ(Field(kNotes + 1, 0), QStringLiteral("1"));
    EXPECT_TRUE(t.app.core.Dirty);
    QTest::keyRelease(EditBox(), Qt::Key_F2);
    EXPECT_EQ(Field(kNotes + 1, 0), QStringLiteral("1"));
}

TEST_F(E2eKeyboardTest, HomeAndEndGoToTheFirstAndTheLastNote) {
    for (const Qt::KeyboardModifiers keypad :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        SCOPED_TRACE(keypad ? "keypad with Num Lock off" : "navigation keys");
        QTest::keyPress(EditBox(), Qt::Key_Home, keypad);
        EXPECT_EQ(CurrentNote(), 2);
        EXPECT_EQ(window.StatusPanel(4), QStringLiteral("Note : 1"));
        QTest::keyPress(EditBox(), Qt::Key_End, keypad);
        EXPECT_EQ(CurrentNote(), kNotes + 1);
        EXPECT_TRUE(Record(kNotes + 2).isEmpty()) << "End opened a slot";
    }
    EXPECT_TRUE(Record(2) == before_[2] && Record(kNotes + 1) == before_[kNotes + 1]);
}

// The frames of the notes chosen with Shift, where they show.
QList<QRect> ShownFrames(const fMain& window) {
    QList<QRect> frames;
    for (const QWidget* child : window.ScoreView()->findChildren<QWidget*>())
        if (dynamic_cast<const RangeFrameShape*>(child) && child->isVisible())
            frames << child->geometry();
    return frames;
}

TEST_F(E2eKeyboardTest, ShiftWithTheArrowsChoosesTheNotesCopierTakes) {
    SelectNote(EditorScopeOf(t.app), 5, true);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(EditBox(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(CurrentNote(), 8);
    // Choosing changes no note.
    ExpectUnchangedWithCursorOn(8);
    EXPECT_FALSE(ShownFrames(window).isEmpty());

    Key(Qt::Key_C, Qt::ControlModifier);
    fEdition* range = Shown<fEdition>();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->txtNoteStart->text(), QStringLiteral("4"));
    EXPECT_EQ(range->txtNoteEnd->text(), QStringLiteral("7"));
    QTest::mouseClick(range->cmdOk, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.app.editOps.ScoreClipboard[1 + i], Record(5 + i));
    EXPECT_TRUE(t.app.editOps.ScoreClipboard[5].isEmpty());
}

TEST_F(E2eKeyboardTest, ShiftLeftHomeAndEndChooseFromWhereTheChoiceStarted) {
    struct Step {
        Qt::Key key;
        int cursor;
        const char* start;
        const char* end;
    };
    // From record 10: back to 8, to the first note, then to the last.
    const Step steps[] = {{Qt::Key_Left, 9, "8", "9"},
                          {Qt::Key_Left, 8, "7", "9"},
                          {Qt::Key_Home, 2, "1", "9"},
                          {Qt::Key_End, kNotes + 1, "9", "32"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.cursor);
        SelectNote(EditorScopeOf(t.app), 10, true);
        for (const Step& earlier : steps) {
            QTest::keyClick(EditBox(), earlier.key, Qt::ShiftModifier);
            if (&earlier == &step)
                break;
        }
        EXPECT_EQ(CurrentNote(), step.cursor);
        Key(Qt::Key_X, Qt::ControlModifier);
        fEdition* range = Shown<fEdition>();
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->txtNoteStart->text(), QString::fromLatin1(step.start));
        EXPECT_EQ(range->txtNoteEnd->text(), QString::fromLatin1(step.end));
        range->close();
        EXPECT_TRUE(ShownFrames(window).isEmpty());
    }
}

TEST_F(E2eKeyboardTest, ChoosingStopsAtTheFirstAndTheLastNote) {
    SelectNote(EditorScopeOf(t.app), 3, true);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(EditBox(), Qt::Key_Left, Qt::ShiftModifier);
    ExpectUnchangedWithCursorOn(2);
    Key(Qt::Key_C, Qt::ControlModifier);
    fEdition* range = Shown<fEdition>();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->txtNoteStart->text(), QStringLiteral("1"));
    EXPECT_EQ(range->txtNoteEnd->text(), QStringLiteral("2"));
    range->close();

    SelectNote(EditorScopeOf(t.app), kNotes + 1, true);
    QTest::keyClick(EditBox(), Qt::Key_Right, Qt::ShiftModifier);
    ExpectUnchangedWithCursorOn(kNotes + 1);
    EXPECT_TRUE(Record(kNotes + 2).isEmpty()) << "a slot was opened";
}

TEST_F(E2eKeyboardTest, AnotherKeyOrAClickLetsTheChosenNotesGo) {
    SelectNote(EditorScopeOf(t.app), 5, true);
    QTest::keyClick(EditBox(), Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_FALSE(ShownFrames(window).isEmpty());
    // A click on note 3, in the middle of its staff.
    const EventSlot& place = t.app.layout.EventPlace[4];
    const int y = t.app.display.TopMargin +
                  (place.Line - t.app.display.FirstVisibleLine) * t.app.display.LineHeight + 600;
    const QPoint at((place.X + 100) / 15, y / 15);
    QTest::mouseClick(window.ScoreView(), Qt::LeftButton, {}, at);
    EXPECT_EQ(CurrentNote(), 4);
    EXPECT_TRUE(ShownFrames(window).isEmpty());

    QTest::keyClick(EditBox(), Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_FALSE(ShownFrames(window).isEmpty());
    QTest::keyClick(EditBox(), Qt::Key_Right);
    EXPECT_TRUE(ShownFrames(window).isEmpty());
    Key(Qt::Key_C, Qt::ControlModifier);
    fEdition* range = Shown<fEdition>();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->txtNoteStart->text(), QString::number(CurrentNote() - 1));
    EXPECT_EQ(range->txtNoteEnd->text(), QString::number(CurrentNote() - 1));
    range->close();
}

// How a menu is closed.
enum class MenuClose { Escape, ClickElsewhere, ChosenEntry };

struct MenuCase {
    std::string name;
    MenuClose how;
};

class E2eMenuCloseTest : public E2eKeyboardTest, public ::testing::WithParamInterface<MenuCase> {
protected:
    // The menu opened as the mouse opens it, on the menu bar.
    QMenu* OpenMenu(QMenu* menu) {
        QMenuBar* bar = window.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        // The offscreen window system makes the menu the active window, a little later.
        (void)QTest::qWaitFor([menu] { return QApplication::activeWindow() == menu; }, 200);
        return menu;
    }
};

TEST_P(E2eMenuCloseTest, TheArrowsMoveTheNoteAfterwards) {
    const MenuCase& c = GetParam();
    EditBox()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return EditBox()->hasFocus(); }));
    QMenu* menu = OpenMenu(c.how == MenuClose::ChosenEntry ? window.mnuNote : window.mnuAffichage);
    switch (c.how) {
    case MenuClose::Escape:
        QTest::keyClick(menu, Qt::Key_Escape);
        break;
    case MenuClose::ClickElsewhere:
        // Through the window system, which hands a click outside the menu to the menu.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          window.statusBar()->mapTo(&window, QPoint(5, 5)));
        break;
    case MenuClose::ChosenEntry:
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(window.mnuPointer).center());
        break;
    }
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
    QCoreApplication::processEvents();

    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == EditBox(); }))
        << "the keyboard is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    EXPECT_TRUE(t.app.core.EditFocus);
    // The keys go where the keyboard is, as on the desktop.
    const int16_t position = t.app.editor.NoteBuffer.Position;
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(focus, Qt::Key_Up);
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, position - 1);
    EXPECT_EQ(Field(kNotes + 1, 1), QString::number(position - 1));
}

INSTANTIATE_TEST_SUITE_P(, E2eMenuCloseTest,
                         ::testing::Values(MenuCase{"Escape", MenuClose::Escape},
                                           MenuCase{"ClickElsewhere", MenuClose::ClickElsewhere},
                                           MenuCase{"ChosenEntry", MenuClose::ChosenEntry}),
                         [](const auto& info) { return info.param.name; });

// A score of many lines, longer than the view.
class E2eScrollTest : public EditorHarness {
protected:
    void SetUp() override {
        OpenScoreWith(Notes(400));
        QCoreApplication::processEvents();
        ASSERT_GT(ScrollBar()->maximum(), VisibleLines() + 1);
        ASSERT_EQ(t.app.display.FirstVisibleLine, 0);
    }
    QScrollBar* ScrollBar() const { return window.findChild<QScrollBar*>(QStringLiteral("vscrPctTab")); }
    int VisibleLines() const {
        return static_cast<int>(std::lround(window.ScoreView()->height() * 15.0 / t.app.display.LineHeight));
    }
    void Wheel(QWidget* under, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPointF at(under->width() / 2.0, under->height() / 2.0);
        QWheelEvent event(at, under->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        // As from the window system, which has a turn no widget takes go on to its parent.
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(under, &event);
        QCoreApplication::processEvents();
    }
};

TEST_F(E2eScrollTest, TheWheelScrollsTheScoreALineANotch) {
    Wheel(window.ScoreView(), -120);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 1);
    Wheel(window.ScoreView(), -240);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 3);
    // A touchpad's small steps add up to a notch.
    Wheel(window.ScoreView(), 60);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 3);
    Wheel(window.ScoreView(), 60);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 2);
    // The wheel turned over the note edit box scrolls the view under it.
    Wheel(EditBoxOf(window), 120);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 1);
    // Ctrl with the wheel is not a scroll.
    Wheel(window.ScoreView(), -120, Qt::ControlModifier);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 1);
    EXPECT_EQ(ScrollBar()->value(), 1);
}

TEST_F(E2eScrollTest, AClickInTheScrollBarsTrackMovesAPage) {
    QScrollBar* bar = ScrollBar();
    EXPECT_EQ(bar->pageStep(), VisibleLines());
    // Below the thumb, above the lower arrow.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() - 10));
    QCoreApplication::processEvents();
    EXPECT_EQ(t.app.display.FirstVisibleLine, VisibleLines());
    EXPECT_EQ(bar->value(), VisibleLines());
}

} // namespace
