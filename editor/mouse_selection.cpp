// The range of notes chosen by dragging or with Shift and a click.
#include "editor/mouse_selection.h"

#include "editor/cursor_view.h"
#include "editor/editor_scope.h"
#include "editor/range_selection.h"
#include "editor/score_click.h"

namespace {

// The range's end is a note of the score: the slot after the last event is not one.
bool IsNote(EditorScope& scope, int record) {
    return record >= 2 && record <= kLastRecord && !scope.score.Partition[record].isEmpty();
}

void KeepKeyboard(EditorScope& scope) {
    scope.core.EditFocus = true;
    scope.cursor.StartBlinkTimer();
    scope.cursor.FocusEditBox();
}

} // namespace

int NoteUnder(EditorScope& scope, int x, int y) {
    const ScoreClick click = HitTestScoreView(scope.score, scope.layout, scope.display, scope.errors, x, y);
    if (click.target != ClickTarget::Note || click.Chord || !IsNote(scope, click.Record))
        return 0;
    return click.Record;
}

bool DragSelection(EditorScope& scope, int anchor, int x, int y) {
    if (!scope.core.ScoreLoaded || !IsNote(scope, anchor))
        return false;
    const int target = NoteUnder(scope, x, y);
    if (target == 0 || (target == anchor && scope.editor.SelectionStart != anchor))
        return false;
    scope.editor.SelectionStart = static_cast<int16_t>(anchor);
    ExtendSelection(scope, target);
    KeepKeyboard(scope);
    return true;
}

bool ShiftClickSelection(EditorScope& scope, int x, int y) {
    if (!scope.core.ScoreLoaded)
        return false;
    const int target = NoteUnder(scope, x, y);
    if (target == 0)
        return false;
    ExtendSelection(scope, target);
    KeepKeyboard(scope);
    return true;
}
