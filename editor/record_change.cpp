// What follows every operation that changes the records under the cursor.
#include "editor/record_change.h"

#include "core/main_view.h"
#include "core/score.h"
#include "editor/cursor.h"
#include "editor/editor_scope.h"
#include "editor/note_slot.h"

void SelectAfterRecordChange(EditorScope& scope) {
    const int current = scope.score.CurrentNote;
    // A shown selection redraws the score itself when RepaintOnChange is 1.
    if (current < 2 || scope.display.RepaintOnChange != 1) {
        scope.view.RedrawScore();
    }
    if (current < 2) {
        return;
    }
    const int end = FirstEmptyRecord(scope.score);
    if (current < end) {
        SelectNote(scope, current, true);
        return;
    }
    // The records the cursor stood on are gone: it goes to the slot after the last event, laid out
    // afresh, since the place that index had belonged to a record the operation removed.
    if (end <= kLastSlot && NewNote(scope)) {
        return;
    }
    SelectNote(scope, end - 1, true);
}
