// The range chosen with Shift: its start, its frames and the records it covers.
#include "editor/range_selection.h"

#include "core/score.h"
#include "editor/cursor.h"
#include "editor/cursor_view.h"
#include "editor/editor_scope.h"

#include <algorithm>

namespace {

constexpr int kFirstEvent = 2;

// The last event of the score, record 2 when there is none.
int LastEvent(const ScoreState& score) {
    return std::max(kFirstEvent, FirstEmptyRecord(score) - 1);
}

} // namespace

void ExtendSelection(EditorScope& scope, int target) {
    ScoreState& score = scope.score;
    EditorState& editor = scope.editor;
    target = std::clamp(target, kFirstEvent, LastEvent(score));
    if (editor.SelectionStart < kFirstEvent)
        editor.SelectionStart = static_cast<int16_t>(std::max<int>(kFirstEvent, score.CurrentNote));
    SelectNote(scope, static_cast<int16_t>(target), true);
    const RecordRange range = SelectedRange(score, editor);
    scope.cursor.FrameSelection(range.first, range.last);
}

void ClearSelection(EditorState& editor, CursorView& cursor) {
    if (editor.SelectionStart == 0)
        return;
    editor.SelectionStart = 0;
    cursor.FrameSelection(0, 0);
}

RecordRange SelectedRange(const ScoreState& score, const EditorState& editor) {
    const int cursor = score.CurrentNote;
    const int start = editor.SelectionStart;
    // A start left from an older score, or beyond the events, selects nothing more than the cursor.
    if (start < kFirstEvent || start > LastEvent(score) || score.Partition[start].isEmpty())
        return RecordRange{cursor, cursor};
    return RecordRange{std::min(start, cursor), std::max(start, cursor)};
}
