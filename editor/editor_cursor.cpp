// The edit cursor over the editor's own procedures.
#include "editor/editor_cursor.h"

#include "editor/cursor.h"
#include "editor/cursor_view.h"

void EditorCursor::SelectNote(int index, bool Show) {
    ::SelectNote(scope_, index, Show);
}

void EditorCursor::HideEditBox() {
    scope_.cursor.ShowEditBox(false);
}
