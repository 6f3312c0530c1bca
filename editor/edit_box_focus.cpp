// The blink timer's tick and the focus events of the edit box.
#include "editor/edit_box_focus.h"

#include "editor/cursor.h"
#include "editor/cursor_view.h"
#include "editor/editor_scope.h"

void EditBlinkTick(EditorScope& scope) {
    // The blink timer runs only in the score view wired as the cursor's, which stops it when it goes.
    CursorView* view = &scope.cursor;
    if (!scope.core.EditFocus) {
        return;
    }
    EditorState& editor = scope.editor;
    if (editor.EditBlink == 1) {
        if (scope.core.ScoreLoaded) {
            view->ShowEditBox(true);
            DrawEditBox(scope.editBox);
            editor.EditBlink = 0;
        } else {
            view->ShowEditBox(false);
        }
    } else {
        view->ClearEditBox();
        editor.EditBlink = 1;
    }
    view->FocusEditBox();
}

void EditBoxGotFocus(CoreState& core) {
    core.EditFocus = true;
}

void EditBoxLostFocus(CoreState& core) {
    core.EditFocus = false;
}

void MainWindowLostFocus(CoreState& core) {
    core.EditFocus = false;
}
