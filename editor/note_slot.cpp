// A new event slot opened on the score view of the editor.
#include "editor/note_slot.h"

#include "core/score.h"
#include "editor/cursor.h"
#include "editor/editor_scope.h"

namespace {

// What NewNote asks of the score view, answered by the cursor.
class CursorSlots : public NoteSlotView {
public:
    explicit CursorSlots(EditorScope& scope) : scope_(scope) {}

    void LayOutScoreView() override { ::LayOutScoreView(scope_.cursorLayout); }
    void SelectCurrentNoteShown() override { ::SelectNote(scope_, scope_.score.CurrentNote, true); }
    void ScrollToCurrentNote() override { ::ScrollToCurrentNote(scope_.cursorLayout); }

private:
    EditorScope& scope_;
};

} // namespace

bool NewNote(EditorScope& scope) {
    CursorSlots slotView(scope);
    return NewNote(scope.score, scope.editor.NoteBuffer, scope.errors, slotView);
}
