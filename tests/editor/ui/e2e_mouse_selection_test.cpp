// Choosing notes with the mouse in the real main window offscreen: a drag from note to note and Shift with
// a click frame the notes as Shift and the arrows do, and "Copier" and "Couper" take them.
#include "app/editor_scope_of.h"
#include "e2e_harness.h"
#include "editor/cursor.h"
#include "editor/ui/range_dialog.h"
#include "editor/ui/range_frame_shape.h"
#include "render/ui/score_view.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

constexpr int kNotes = 60;

QStringList Notes(int count) {
    QStringList notes;
    for (int i = 0; i < count; ++i)
        notes << EventRecord({"2", QString::number(6 + i % 8), "4", "1", "0", "Faux", "Faux", "Faux", "", "0",
                              "0", "", "Faux"});
    return notes;
}

class E2eMouseSelectionTest : public EditorHarness {
protected:
    void SetUp() override {
        OpenScoreWith(Notes(kNotes));
        SelectNote(EditorScopeOf(t.app), 2, true);
        before_ = t.app.score.Partition;
    }

    QWidget* View() const { return window.ScoreView(); }
    // The middle of the staff of `record`, a little right of its left edge, in the view's pixels.
    QPoint On(int record) const {
        const EventSlot& place = t.app.layout.EventPlace[record];
        const int y = t.app.display.TopMargin +
                      (place.Line - t.app.display.FirstVisibleLine) * t.app.display.LineHeight + 600;
        const double unit = static_cast<ScoreView*>(View())->UnitTwips();
        return {int(std::lround((place.X + 100) / unit)), int(std::lround(y / unit))};
    }
    // A mouse event sent to whatever widget of the view stands at `at` (the edit box over the cursor's
    // note), as the window system sends it.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = View()->childAt(at);
        if (target == nullptr || !target->isVisible() ||
            target->testAttribute(Qt::WA_TransparentForMouseEvents))
            target = View();
        const QPointF local = target == View() ? QPointF(at) : QPointF(target->mapFrom(View(), at));
        QMouseEvent event(type, local, View()->mapToGlobal(QPointF(at)), button, held, modifiers);
        QApplication::sendEvent(target, &event);
        QCoreApplication::processEvents();
    }
    void Drag(int from, const QList<int>& through) {
        Send(QEvent::MouseButtonPress, On(from), Qt::LeftButton, Qt::LeftButton);
        for (int record : through)
            Send(QEvent::MouseMove, On(record), Qt::NoButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, On(through.last()), Qt::LeftButton, Qt::NoButton);
    }
    void Click(int record, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Send(QEvent::MouseButtonPress, On(record), Qt::LeftButton, Qt::LeftButton, modifiers);
        Send(QEvent::MouseButtonRelease, On(record), Qt::LeftButton, Qt::NoButton, modifiers);
    }
    QList<QRect> ShownFrames() const {
        QList<QRect> frames;
        for (const QWidget* child : View()->findChildren<QWidget*>())
            if (dynamic_cast<const RangeFrameShape*>(child) && child->isVisible())
                frames << child->geometry();
        return frames;
    }
    // The range "Copier" offers, as the dialog shows it (note numbers), and the dialog closed.
    std::pair<QString, QString> CopierRange() {
        Key(Qt::Key_C, Qt::ControlModifier);
        fEdition* range = Shown<fEdition>();
        if (range == nullptr) {
            ADD_FAILURE() << "no range dialog";
            return {};
        }
        std::pair<QString, QString> shown{range->txtNoteStart->text(), range->txtNoteEnd->text()};
        range->close();
        QCoreApplication::processEvents();
        return shown;
    }

    std::vector<QString> before_;
};

TEST_F(E2eMouseSelectionTest, ADragFromNoteToNoteChoosesThemAndCopierTakesThem) {
    Drag(4, {5, 6, 7});
    EXPECT_EQ(CurrentNote(), 7);
    EXPECT_EQ(t.app.score.Partition, before_) << "choosing changed a note";
    const QList<QRect> frames = ShownFrames();
    ASSERT_EQ(frames.size(), 1) << "notes 4..7 stand on one line";
    EXPECT_LE(frames[0].left(), On(4).x());
    EXPECT_GE(frames[0].right(), On(7).x());

    Key(Qt::Key_C, Qt::ControlModifier);
    fEdition* range = Shown<fEdition>();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->txtNoteStart->text(), QStringLiteral("3"));
    EXPECT_EQ(range->txtNoteEnd->text(), QStringLiteral("6"));
    QTest::mouseClick(range->cmdOk, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.app.editOps.ScoreClipboard[1 + i], Record(4 + i));
    EXPECT_TRUE(t.app.editOps.ScoreClipboard[5].isEmpty());
}

TEST_F(E2eMouseSelectionTest, ADragBackwardsAndFromTheCursorsOwnNoteChoosesFromWhereItStarted) {
    // The cursor's note lies under the edit box: the drag starts on the box.
    SelectNote(EditorScopeOf(t.app), 9, true);
    Drag(9, {8, 7, 6});
    EXPECT_EQ(CurrentNote(), 6);
    EXPECT_EQ(CopierRange(), std::make_pair(QStringLiteral("5"), QStringLiteral("8")));
    // Back over the start and beyond it, the range turns round.
    Drag(5, {6, 4, 3});
    EXPECT_EQ(CopierRange(), std::make_pair(QStringLiteral("2"), QStringLiteral("4")));
}

TEST_F(E2eMouseSelectionTest, ShiftAndAClickChooseFromTheCursorOrFromWhereTheChoiceStarted) {
    Click(5);
    EXPECT_EQ(CurrentNote(), 5);
    Click(9, Qt::ShiftModifier);
    EXPECT_EQ(CurrentNote(), 9);
    EXPECT_FALSE(ShownFrames().isEmpty());
    // A second Shift+click moves the end, not the start.
    Click(3, Qt::ShiftModifier);
    EXPECT_EQ(CopierRange(), std::make_pair(QStringLiteral("2"), QStringLiteral("4")));
    // A drag, then Shift+click, extend the dragged range.
    Drag(10, {11});
    Click(14, Qt::ShiftModifier);
    EXPECT_EQ(CopierRange(), std::make_pair(QStringLiteral("9"), QStringLiteral("13")));
    EXPECT_EQ(t.app.score.Partition, before_);
}

TEST_F(E2eMouseSelectionTest, AClickWithoutShiftOrAPressThatStaysOnItsNoteChoosesOneNote) {
    Drag(4, {6});
    ASSERT_FALSE(ShownFrames().isEmpty());
    Click(8);
    EXPECT_EQ(CurrentNote(), 8);
    EXPECT_TRUE(ShownFrames().isEmpty());
    // Pressed and moved within one note: an ordinary click.
    Send(QEvent::MouseButtonPress, On(10), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, On(10) + QPoint(2, 0), Qt::NoButton, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, On(10) + QPoint(2, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(CurrentNote(), 10);
    EXPECT_TRUE(ShownFrames().isEmpty());
    EXPECT_EQ(CopierRange(), std::make_pair(QStringLiteral("9"), QStringLiteral("9")));
}

TEST_F(E2eMouseSelectionTest, ADragAcrossLinesFramesBothEndsAndCouperCutsTheNotes) {
    int firstOfLine2 = 2;
    while (firstOfLine2 <= kNotes + 1 && t.app.layout.EventPlace[firstOfLine2].Line < 2)
        ++firstOfLine2;
    ASSERT_LE(firstOfLine2 + 1, kNotes + 1) << "the score fits one line";
    Drag(firstOfLine2 - 2, {firstOfLine2 - 1, firstOfLine2, firstOfLine2 + 1});
    EXPECT_EQ(ShownFrames().size(), 2);
    Key(Qt::Key_X, Qt::ControlModifier);
    fEdition* range = Shown<fEdition>();
    ASSERT_NE(range, nullptr);
    QTest::mouseClick(range->cmdOk, Qt::LeftButton);
    EXPECT_EQ(Record(firstOfLine2 - 2), before_[firstOfLine2 + 2]);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.app.editOps.ScoreClipboard[1 + i], before_[firstOfLine2 - 2 + i]);
}

} // namespace
