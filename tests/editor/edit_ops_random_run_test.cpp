// Long seeded runs of every edit operation on one score: after each operation the events stay one run
// from record 2, and the layout the editor keeps (remembered between requests) gives the places a layout
// made afresh from the records gives.
#include "edit_ops_fixture.h"
#include "editor/clipboard.h"
#include "editor/commit.h"
#include "editor/edit_ops_state.h"
#include "editor/record_change.h"
#include "editor/undo.h"
#include "render/layout.h"
#include "support/case_name.h"

#include <random>

namespace {

enum class Op { Select, Commit, Insert, Delete, Cut, Copy, Paste, Undo, NewSlot, ReloadCursor, Count };

class EditRunTest : public EditOpsTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // One operation at a random record of the score (or the slot after it).
    void RunOne(std::mt19937& random) {
        EditorScope& scope = EditorScopeOf(app);
        const int end = FirstEmptyRecord(app.score);
        const int at = 2 + int(random() % unsigned(end - 1));
        const int span = int(random() % 3);
        switch (static_cast<Op>(random() % unsigned(Op::Count))) {
        case Op::Select:
            SelectNote(scope, at, true);
            break;
        case Op::Commit:
            app.editor.NoteBuffer.Kind = int16_t(random() % 5);
            app.editor.NoteBuffer.Accidental = int16_t(random() % 4);
            app.editor.NoteBuffer.Holes = QString::number(random() % 10);
            ValidateNote(scope, random() % 2 == 0, random() % 2 == 0);
            break;
        case Op::Insert:
            InsertTime(scope, int16_t(at));
            break;
        case Op::Delete:
            DeleteTime(scope, int16_t(at));
            break;
        case Op::Cut:
            PerformRangeOperation(scope, RangeCut, QString::number(at - 1), QString::number(at - 1 + span));
            break;
        case Op::Copy:
            PerformRangeOperation(scope, RangeCopy, QString::number(at - 1), QString::number(at - 1 + span));
            break;
        case Op::Paste:
            app.editOps.PasteMode = int16_t(PasteAtEnd + random() % 3);
            PerformRangeOperation(scope, RangePaste, QString::number(at - 1), QString());
            break;
        case Op::Undo:
            RestoreUndo(scope);
            break;
        case Op::NewSlot:
            NewNote(scope);
            break;
        case Op::ReloadCursor:
            app.score.CurrentNote = int16_t(at + span);
            SelectAfterRecordChange(scope);
            break;
        case Op::Count:
            break;
        }
    }

    int EventAfterTheEnd() const {
        for (int i = FirstEmptyRecord(app.score); i <= kLastRecord; ++i)
            if (!app.score.Partition[i].isEmpty())
                return i;
        return 0;
    }

    // The places a layout made afresh gives to the events and the bar lines after them.
    ::testing::AssertionResult LaidOutAsAfresh() {
        ScoreState records = app.score;
        LayoutState fresh;
        LayoutScore(fresh, records, app.display, app.errors, cursor.width);
        const LayoutState& kept = app.layout;
        if (kept.LastEvent != fresh.LastEvent || kept.LineCount != fresh.LineCount)
            return ::testing::AssertionFailure()
                   << "last event " << kept.LastEvent << " for " << fresh.LastEvent;
        for (int i = 2; i <= fresh.LastEvent; ++i) {
            if (kept.EventPlace[i].X != fresh.EventPlace[i].X ||
                kept.EventPlace[i].Line != fresh.EventPlace[i].Line)
                return ::testing::AssertionFailure() << "record " << i;
            if (kept.BarPlace[i + 1].X != fresh.BarPlace[i + 1].X)
                return ::testing::AssertionFailure() << "bar line after record " << i;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_P(EditRunTest, EventsStayContiguousAndTheLayoutKeptIsTheFreshOne) {
    FillScore(app, 30);
    // Narrow enough for several lines, so that edits move line breaks and justification.
    cursor.width = 9000;
    std::mt19937 random(GetParam());
    for (int step = 0; step < 1500; ++step) {
        RunOne(random);
        ASSERT_EQ(EventAfterTheEnd(), 0) << "step " << step;
        ASSERT_LE(app.score.CurrentNote, FirstEmptyRecord(app.score)) << "step " << step;
        LayOutScoreView(CursorLayoutScopeOf(app));
        ASSERT_TRUE(LaidOutAsAfresh()) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditRunTest, ::testing::Values(1u, 2u, 3u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + CaseNumber(info.param);
                         });

} // namespace
