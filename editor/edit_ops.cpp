// Inserting and deleting a time: a quarter rest before a record, or the record removed.
#include "editor/edit_ops.h"

#include "core/main_view.h"
#include "editor/cursor.h"
#include "editor/editor_scope.h"
#include "editor/record_change.h"
#include "editor/undo.h"

#include <utility>

namespace {

// The cursor moves to `index` over a score drawn again from its new records.
void SelectRecordAfterEdit(EditorScope& scope, int index) {
    scope.score.CurrentNote = static_cast<int16_t>(index);
    SelectAfterRecordChange(scope);
}

} // namespace

bool RoomForEvents(const ScoreState& score, int count) {
    return FirstEmptyRecord(score) + count - 1 <= kLastSlot;
}

void ReportNoteLimit(ErrorReporter& errors) {
    errors.ReportError(22, QStringLiteral("Brisalto"),
                       QStringLiteral("Limite de ") + QString::number(kNoteLimit) +
                           QStringLiteral(" notes atteinte."));
}

bool InsertTimeRecords(ScoreState& score, int index) {
    // NOTE: record 1 is the signature, and a rest past the end would leave a hole in the events.
    if (index < 2 || index > FirstEmptyRecord(score) || !RoomForEvents(score, 1))
        return false;
    QString carry;
    int i = index;
    for (; i <= kLastRecord && !score.Partition[i].isEmpty(); ++i)
        std::swap(score.Partition[i], carry);
    score.Partition[i] = carry;
    score.Partition[index] = kInsertedTimeRecord;
    return true;
}

bool DeleteTimeRecords(ScoreState& score, int index) {
    if (index < 2 || index > kLastRecord)
        return false;
    for (int i = index; i <= kLastRecord && !score.Partition[i].isEmpty(); ++i)
        score.Partition[i] = i < kLastRecord ? score.Partition[i + 1] : QString();
    return true;
}

void InsertTime(EditorScope& scope, int16_t index) {
    if (index < 2 || index > FirstEmptyRecord(scope.score))
        return;
    if (!RoomForEvents(scope.score, 1)) {
        ReportNoteLimit(scope.errors);
        return;
    }
    if (scope.core.Interactive)
        TakeUndoSnapshot(scope.undo, UndoAction::Insertion);
    if (!InsertTimeRecords(scope.score, index))
        return;
    // NOTE: marked modified at once: from the menu no commit follows, and leaving would lose the rest.
    scope.core.Dirty = true;
    if (scope.core.Interactive)
        SelectRecordAfterEdit(scope, index);
}

void DeleteTime(EditorScope& scope, int16_t index) {
    if (scope.core.Interactive)
        TakeUndoSnapshot(scope.undo, UndoAction::Suppression);
    if (!DeleteTimeRecords(scope.score, index))
        return;
    scope.core.Dirty = true;
    if (scope.core.Interactive)
        SelectRecordAfterEdit(scope, index > 3 ? index - 1 : 2);
}
