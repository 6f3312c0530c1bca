// The blink timer's tick and the focus events of the edit box.
#include "editor/edit_box_focus.h"

#include "app/application.h"
#include "editor/cursor.h"
#include "editor/cursor_view.h"

void EditBlinkTick(Application& app) {
    CursorView* view = app.cursorView;
    if (!app.core.EditFocus || !view) {
        return;
    }
    EditorState& editor = app.editor;
    if (editor.EditBlink == 1) {
        if (app.core.ScoreLoaded) {
            view->ShowEditBox(true);
            DrawEditBox(app);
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
