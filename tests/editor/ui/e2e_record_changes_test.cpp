// Every operation that changes the records under the cursor, in the real window: the edit box takes the
// record now under it, no event is left after an empty record, and the score is laid out and drawn
// again from the records as they are.
#include "app/editor_scope_of.h"
#include "core/event_record.h"
#include "e2e_range_harness.h"
#include "editor/commit.h"
#include "editor/cursor.h"
#include "editor/ui/paste_mode_dialog.h"
#include "editor/ui/score_editor_view.h"
#include "render/layout.h"
#include "render/ui/score_view.h"
#include "support/case_name.h"

#include <QTest>
#include <cmath>

namespace {

QString Note(const char* kind, const char* position, const char* hole) {
    return EventRecord({kind, position, hole, "1", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"});
}

// Halves and quarters, so that a record moved changes where the bar lines fall; holes 1..8 tell them apart.
const QStringList kEightNotes{Note("1", "7", "1"),  Note("2", "8", "2"),  Note("2", "9", "3"),
                              Note("1", "10", "4"), Note("2", "11", "5"), Note("2", "6", "6"),
                              Note("1", "7", "7"),  Note("2", "8", "8")};

enum class Change {
    PasteBefore,
    PasteAtEnd,
    PasteOver,
    Cut,
    InsertTime,
    DeleteTime,
    DeleteKey,
    Backspace,
    Undo,
    Retab,
    EighthNoteKey,
};

const char* ChangeName(Change change) {
    switch (change) {
    case Change::PasteBefore:
        return "PasteBeforeTheSelection";
    case Change::PasteAtEnd:
        return "PasteAtTheEnd";
    case Change::PasteOver:
        return "PasteOverTheSelection";
    case Change::Cut:
        return "CutOfNotes3To4";
    case Change::InsertTime:
        return "InsertATime";
    case Change::DeleteTime:
        return "DeleteATimeShiftDel";
    case Change::DeleteKey:
        return "DeleteKey";
    case Change::Backspace:
        return "Backspace";
    case Change::Undo:
        return "UndoOfACommit";
    case Change::Retab:
        return "RetabForTheCurrentModel";
    case Change::EighthNoteKey:
        return "F4MakesTheNoteAnEighth";
    }
    return "";
}

const std::vector<Change> kEveryChange{Change::PasteBefore, Change::PasteAtEnd,   Change::PasteOver,
                                       Change::Cut,         Change::InsertTime,   Change::DeleteTime,
                                       Change::DeleteKey,   Change::Backspace,    Change::Undo,
                                       Change::Retab,       Change::EighthNoteKey};

// The thirteen fields the note commit writes, from a buffer loaded with record `index`.
QString CommittedText(const ScoreState& score, int index) {
    NoteBufferRecord loaded;
    LoadNoteBuffer(score, index, loaded);
    return EventRecordText(loaded);
}

class RecordChangeHarness : public RangeHarness {
protected:
    // The eight notes (records 2..9), notes 1..2 in the clipboard, the cursor on `cursor`.
    void OpenEightNotes(int cursor) {
        OpenScoreWith(kEightNotes);
        CopyNotes(1, 2);
        SelectNote(EditorScopeOf(t.app), cursor, true);
    }
    // The cursor on the empty slot after the last note, as Right on the last note leaves it.
    void OnTheSlotAfterTheLastNote() {
        SelectNote(EditorScopeOf(t.app), FirstEmptyRecord(t.app.score) - 1, true);
        Key(Qt::Key_Right);
        ASSERT_TRUE(Record(CurrentNote()).isEmpty());
    }

    void Perform(Change change) {
        const int cursor = CurrentNote();
        switch (change) {
        case Change::PasteBefore:
            PasteAt(cursor, &fColler::optInsérer);
            break;
        case Change::PasteAtEnd:
            PasteAt(cursor, &fColler::optFin);
            break;
        case Change::PasteOver:
            PasteAt(cursor, &fColler::optSur);
            break;
        case Change::Cut:
            CutNotes(3, 4);
            break;
        case Change::InsertTime:
            Key(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Change::DeleteTime:
            Key(Qt::Key_Delete, Qt::ShiftModifier);
            break;
        case Change::DeleteKey:
            Key(Qt::Key_Delete);
            break;
        case Change::Backspace:
            Key(Qt::Key_Backspace);
            break;
        case Change::Undo:
            Key(Qt::Key_Up);
            Key(Qt::Key_Z, Qt::ControlModifier);
            break;
        case Change::Retab:
            // The model in memory is empty: every note loses its tablature.
            t.prompts.QueueAnswer(AnswerYes);
            Choose(window.mnuAssistants, QStringLiteral("Retabler pour le modèle en cours"));
            break;
        case Change::EighthNoteKey:
            Key(Qt::Key_F4);
            break;
        }
        // The drawing a change asked for is made when the window's events run.
        QTest::qWait(20);
    }

    // The first record after the end of the score that is not empty, 0 when there is none.
    int EventAfterTheEnd() const {
        for (int i = FirstEmptyRecord(t.app.score); i <= kLastRecord; ++i)
            if (!Record(i).isEmpty())
                return i;
        return 0;
    }
    int EventCount() const { return FirstEmptyRecord(t.app.score) - 2; }

    ScoreView* View() const { return dynamic_cast<ScoreView*>(window.ScoreView()); }
    QWidget* EditBox() const { return window.findChild<QWidget*>(QStringLiteral("pctEdit")); }
};

class RecordChangeTest : public RecordChangeHarness, public ::testing::WithParamInterface<Change> {};

std::string ChangeCaseName(const ::testing::TestParamInfo<Change>& info) {
    return ChangeName(info.param);
}

// After the change the edit box shows the record now under the cursor, so that Right writes that record
// back as it is, instead of the note the change moved away.
TEST_P(RecordChangeTest, TheEditBoxTakesTheRecordNowUnderTheCursor) {
    OpenEightNotes(5);
    Perform(GetParam());
    const int cursor = CurrentNote();
    ASSERT_FALSE(Record(cursor).isEmpty());
    EXPECT_EQ(EventRecordText(t.app.editor.NoteBuffer), CommittedText(t.app.score, cursor));
    const QString underTheCursor = CommittedText(t.app.score, cursor);
    const int events = EventCount();
    Key(Qt::Key_Right);
    EXPECT_EQ(CommittedText(t.app.score, cursor), underTheCursor) << "Right wrote another note over it";
    EXPECT_EQ(EventCount(), events);
    EXPECT_EQ(CurrentNote(), cursor + 1);
}

// A change made with the cursor on the empty slot after the last note, then a note typed there: the
// events stay one run from record 2, with nothing hidden after an empty record.
TEST_P(RecordChangeTest, NoEventIsLeftAfterAnEmptyRecord) {
    OpenEightNotes(5);
    OnTheSlotAfterTheLastNote();
    Perform(GetParam());
    EXPECT_EQ(EventAfterTheEnd(), 0) << "after the change";
    EXPECT_LE(CurrentNote(), FirstEmptyRecord(t.app.score));
    Key(Qt::Key_Right);
    KeypadDigit(7);
    Key(Qt::Key_Right);
    EXPECT_EQ(EventAfterTheEnd(), 0) << "after the notes typed";
    EXPECT_LE(CurrentNote(), FirstEmptyRecord(t.app.score));
    EXPECT_TRUE(RecordFields(Record(CurrentNote() - 1)).Text(2).endsWith(QLatin1Char('7')))
        << "the note typed is in the score";
}

// Where the cursor stands when the change is made.
enum class Cursor { OnNote4, OnTheSlot };

// The places the window works with after the change, and after the Right that follows it, are those a
// layout of the records gives now; the edit box stands over its record (or over the slot right after
// the last event), and the picture shown is the one a redraw of the records draws.
class LayoutAfterChangeTest : public RecordChangeHarness,
                              public ::testing::WithParamInterface<std::tuple<Change, int, Cursor>> {
protected:
    void ExpectShownAsLaidOut(const char* when) {
        SCOPED_TRACE(when);
        ScoreState records = t.app.score;
        LayoutState fresh;
        const int width = window.ScoreEditor()->ViewWidth();
        LayoutScore(fresh, records, t.app.display, t.app.errors, width);
        const LayoutState& shown = t.app.layout;
        EXPECT_EQ(shown.LastEvent, fresh.LastEvent);
        EXPECT_EQ(shown.LineCount, fresh.LineCount);
        for (int i = 2; i <= fresh.LastEvent; ++i) {
            EXPECT_EQ(shown.EventPlace[i].X, fresh.EventPlace[i].X) << "record " << i;
            EXPECT_EQ(shown.EventPlace[i].Line, fresh.EventPlace[i].Line) << "record " << i;
            EXPECT_EQ(shown.BarPlace[i + 1].X, fresh.BarPlace[i + 1].X) << "bar line after record " << i;
        }

        // The slot after the last event stands where a note written there would.
        const int cursor = CurrentNote();
        const int end = FirstEmptyRecord(t.app.score);
        ASSERT_LE(cursor, end) << "the cursor stands past the end of the score";
        if (cursor == end) {
            records.Partition[end] = Note("2", "5", "1");
            LayoutScore(fresh, records, t.app.display, t.app.errors, width);
        }
        const EventSlot& place = shown.EventPlace[cursor];
        EXPECT_EQ(place.X, fresh.EventPlace[cursor].X) << "the cursor's record";
        EXPECT_EQ(place.Line, fresh.EventPlace[cursor].Line) << "the cursor's record";
        const DisplayState& d = t.app.display;
        const int top = (place.Line - d.FirstVisibleLine) * d.LineHeight + d.TopMargin;
        EXPECT_EQ(EditBox()->pos(), QPoint(int(std::lround(place.X / 15.0)), int(std::lround(top / 15.0))));

        const QImage drawn = View()->Drawing().copy();
        View()->Redraw();
        EXPECT_TRUE(drawn == View()->Drawing()) << "the picture shown was drawn from other records";
    }
};

std::string LayoutCaseName(const ::testing::TestParamInfo<std::tuple<Change, int, Cursor>>& info) {
    const auto& [change, repaint, cursor] = info.param;
    return std::string(ChangeName(change)) + (cursor == Cursor::OnTheSlot ? "_OnTheSlot" : "_OnNote4") +
           "_RepaintOnChange" + CaseNumber(repaint);
}

TEST_P(LayoutAfterChangeTest, TheScoreIsLaidOutAndDrawnFromTheRecordsAsTheyAre) {
    const auto& [change, repaint, cursor] = GetParam();
    OpenEightNotes(5);
    if (cursor == Cursor::OnTheSlot)
        OnTheSlotAfterTheLastNote();
    t.app.display.RepaintOnChange = static_cast<int16_t>(repaint);
    // The drawing the selection asked for is made before the change, not after it.
    QTest::qWait(20);
    Perform(change);
    // NOTE: a key's commit in place redraws nothing while RepaintOnChange is 0: the edit box stays over
    // the note as the score on screen shows it, and both follow the records at the Right.
    if (change != Change::EighthNoteKey || repaint != 0)
        ExpectShownAsLaidOut("after the change");
    Key(Qt::Key_Right);
    QTest::qWait(20);
    ExpectShownAsLaidOut("after the Right that follows");
}

INSTANTIATE_TEST_SUITE_P(EveryChange, RecordChangeTest, ::testing::ValuesIn(kEveryChange), ChangeCaseName);

INSTANTIATE_TEST_SUITE_P(EveryChange, LayoutAfterChangeTest,
                         ::testing::Combine(::testing::ValuesIn(kEveryChange), ::testing::Values(0, 1),
                                            ::testing::Values(Cursor::OnNote4, Cursor::OnTheSlot)),
                         LayoutCaseName);

// The report that started it: notes copied, pasted before the selection, then Right.
TEST_F(RecordChangeHarness, RightAfterAPasteBeforeTheSelectionKeepsThePastedNotes) {
    OpenEightNotes(5);
    PasteAt(5, &fColler::optInsérer);
    Key(Qt::Key_Right);
    QStringList holes;
    for (int i = 2; !Record(i).isEmpty(); ++i)
        holes << RecordFields(Record(i)).Text(2);
    EXPECT_EQ(holes, QStringList({"1", "2", "3", "1", "2", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(CurrentNote(), 6);
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("2"));
}

// Four notes, the cursor on the empty slot, notes 3..4 cut, Right: the note goes after note 2.
TEST_F(RecordChangeHarness, ACutAtTheEndLeavesNoHiddenRecord) {
    OpenScoreWith(kEightNotes.mid(0, 4));
    OnTheSlotAfterTheLastNote();
    ASSERT_EQ(CurrentNote(), 6);
    CutNotes(3, 4);
    const int events = EventCount();
    EXPECT_EQ(CurrentNote(), FirstEmptyRecord(t.app.score)) << "the cursor goes to the slot after the score";
    Key(Qt::Key_Right);
    EXPECT_EQ(EventAfterTheEnd(), 0);
    EXPECT_EQ(EventCount(), events + 1);
}

} // namespace
