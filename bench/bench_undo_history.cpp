// Memory of the undo history: 1,000 mixed edits (commits, insertions, deletions, cuts, pastes) of a full
// score of 4,998 notes through the editor's procedures; the heap the history holds, and the time of an edit
// with its snapshot and of an undo.
#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "editor/clipboard.h"
#include "editor/commit.h"
#include "editor/cursor.h"
#include "editor/edit_ops.h"
#include "editor/range_selection.h"
#include "editor/undo.h"
#include "support/fake_cursor_view.h"
#include "support/full_score.h"
#include "support/test_app.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <random>

namespace {

constexpr int kEdits = 1000;
// What "a few MB" allows the history of those edits.
constexpr double kMostMiB = 4.0;

double HeapMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct FullScoreEdits {
    FullScoreEdits() {
        InitialiseState(t.app, false);
        t.app.cursorView.Wire(cursor);
        t.app.score.Partition[0] = QStringLiteral("Grand air¤Moi¤Essai de mémoire¤Richter¤¤120¤150¤");
        t.app.score.Partition[1] = kDefaultSignatureRecord;
        for (int i = 2; i <= kLastSlot; ++i)
            t.app.score.Partition[i] = FullScoreEvent(i);
        PerformRangeOperation(EditorScopeOf(t.app), RangeCopy, QStringLiteral("100"), QStringLiteral("102"));
    }

    // One edit at a random note; a full score takes a cut before each insertion or paste.
    void EditOnce(std::mt19937& random) {
        EditorScope& scope = EditorScopeOf(t.app);
        const int at = 2 + int(random() % 4900);
        switch (random() % 5) {
        case 0:
            DeleteTime(scope, int16_t(at));
            InsertTime(scope, int16_t(at));
            break;
        case 1:
            PerformRangeOperation(scope, RangeCut, QString::number(at - 1), QString::number(at + 1));
            t.app.editOps.PasteMode = PasteBefore;
            PerformRangeOperation(scope, RangePaste, QString::number(at - 1), QString());
            break;
        default:
            SelectNote(scope, at, false);
            t.app.editor.NoteBuffer.Holes = QString::number(1 + random() % 10);
            ValidateNote(scope, false, false);
            break;
        }
        cursor.calls.clear();
        t.view.calls.clear();
    }

    TestApp t;
    FakeCursorView cursor;
};

void HistoryOfAThousandEdits(benchmark::State& state) {
    double historyMiB = 0;
    double countedMiB = 0;
    size_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FullScoreEdits edits;
        std::mt19937 random(26);
        state.ResumeTiming();
        for (int k = 0; k < kEdits; ++k)
            edits.EditOnce(random);
        state.PauseTiming();
        steps = edits.t.app.editOps.History.undo.size();
        countedMiB = static_cast<double>(UndoHistoryBytes(edits.t.app.editOps.History)) / (1024.0 * 1024.0);
        const double withHistory = HeapMiB();
        edits.t.app.editOps.History = UndoHistory();
        historyMiB = withHistory - HeapMiB();
        state.ResumeTiming();
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["history_MiB"] = historyMiB;
    state.counters["counted_MiB"] = countedMiB;
    if (historyMiB > kMostMiB)
        state.SkipWithError("the history holds more than a few MB");
}

void UndoOfOneStep(benchmark::State& state) {
    FullScoreEdits edits;
    std::mt19937 random(26);
    for (int k = 0; k < kEdits; ++k)
        edits.EditOnce(random);
    EditorScope& scope = EditorScopeOf(edits.t.app);
    for (auto _ : state) {
        RestoreUndo(scope);
        RedoUndone(scope);
    }
}

} // namespace

BENCHMARK(HistoryOfAThousandEdits)->Unit(benchmark::kMillisecond)->Iterations(3);
// An undo and its redo on the full score.
BENCHMARK(UndoOfOneStep)->Unit(benchmark::kMillisecond);
