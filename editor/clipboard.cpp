// Cut, copy and paste of a range of events through the internal clipboard ScoreClipboard.
#include "editor/clipboard.h"

#include "core/loose_value.h"
#include "core/main_view.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_ops.h"
#include "editor/edit_ops_state.h"
#include "editor/editor_scope.h"
#include "editor/record_change.h"
#include "editor/undo.h"

#include <algorithm>

namespace {

// The record index a note-number box gives: its number rounded, + 1; 0 when it holds no number.
int RecordOfBox(const QString& text) {
    const std::optional<int16_t> number = TextToInt(text);
    return number ? *number + 1 : 0;
}

void EmptyClipboardFrom(EditOpsState& editOps, int entry) {
    for (int i = std::max(entry, 1); i <= kLastRecord; ++i)
        editOps.ScoreClipboard[i].clear();
}

// A batch of DeleteTime and InsertTime calls that take no snapshot and leave the cursor alone.
class BatchScope {
public:
    explicit BatchScope(CoreState& core) : core_(core) { core_.Interactive = false; }
    ~BatchScope() { core_.Interactive = true; }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    CoreState& core_;
};

void WriteClipboardAt(ScoreState& score, const EditOpsState& editOps, int first, int count) {
    for (int k = 0; k < count; ++k)
        score.Partition[first + k] = editOps.ScoreClipboard[1 + k];
}

} // namespace

int ClipboardCount(const EditOpsState& editOps) {
    int count = 0;
    while (count < kLastRecord && !editOps.ScoreClipboard[count + 1].isEmpty())
        ++count;
    return count;
}

int16_t AskPasteMode(EditOpsState& editOps, PasteModeQuestion& question) {
    editOps.PasteMode = PasteNone;
    question.Open();
    while (editOps.PasteMode == PasteNone)
        question.ProcessEvents();
    return editOps.PasteMode;
}

void CopyRange(const ScoreState& score, EditOpsState& editOps, int first, int last) {
    // NOTE: the signature and the empty records after the score never go into the clipboard.
    first = std::max(first, 2);
    last = std::min(last, FirstEmptyRecord(score) - 1);
    int entry = 1;
    for (int i = first; i <= last; ++i)
        editOps.ScoreClipboard[entry++] = score.Partition[i];
    EmptyClipboardFrom(editOps, entry);
}

void CutRange(EditorScope& scope, int first, int last) {
    CopyRange(scope.score, scope.editOps, first, last);
    const int count = ClipboardCount(scope.editOps);
    const BatchScope batch(scope.core);
    for (int k = 0; k < count; ++k)
        DeleteTime(scope, static_cast<int16_t>(std::max(first, 2)));
}

bool PasteClipboard(EditorScope& scope, int16_t pasteMode, int first) {
    const int count = ClipboardCount(scope.editOps);
    if (count == 0 || pasteMode < PasteAtEnd || pasteMode > PasteOver)
        return false;
    ScoreState& score = scope.score;
    const int end = FirstEmptyRecord(score);
    // NOTE: a start past the end of the score would leave a hole before the pasted records, and one
    // on the signature would overwrite it: both paste at the nearest event slot instead.
    first = std::clamp(first, 2, std::min(end, kLastRecord));
    const int room = pasteMode == PasteOver ? std::max(first + count - end, 0) : count;
    if (!RoomForEvents(score, room)) {
        ReportNoteLimit(scope.errors);
        return false;
    }
    const BatchScope batch(scope.core);
    if (pasteMode == PasteAtEnd) {
        WriteClipboardAt(score, scope.editOps, end, count);
    } else {
        if (pasteMode == PasteBefore) {
            for (int k = 0; k < count; ++k)
                InsertTime(scope, static_cast<int16_t>(first + k));
        }
        WriteClipboardAt(score, scope.editOps, first, count);
    }
    scope.core.Dirty = true;
    return true;
}

void PerformRangeOperation(EditorScope& scope, int mode, const QString& startText, const QString& endText) {
    const int first = RecordOfBox(startText);
    const int last = RecordOfBox(endText);
    TakeUndoSnapshot(scope.undo, mode == RangeCut ? UndoAction::Coupe : UndoAction::Collage);
    bool changed = false;
    if (mode == RangeCut) {
        CutRange(scope, first, last);
        changed = ClipboardCount(scope.editOps) > 0;
    } else if (mode == RangeCopy) {
        CopyRange(scope.score, scope.editOps, first, last);
    } else if (mode == RangePaste) {
        changed = PasteClipboard(scope, scope.editOps.PasteMode, first);
    }
    scope.editOps.PasteMode = PasteNone;
    if (changed)
        SelectAfterRecordChange(scope);
    else
        scope.view.RedrawScore();
}
