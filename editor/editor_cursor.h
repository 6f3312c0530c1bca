// The edit cursor as the subsystems below the editor reach it, over the editor's own procedures.
#pragma once

#include "core/edit_cursor.h"
#include "editor/editor_scope.h"

class EditorCursor : public EditCursor {
public:
    explicit EditorCursor(EditorScope& scope) : scope_(scope) {}

    void SelectNote(int index, bool Show) override;
    // The edit box goes out of sight, where it is.
    void HideEditBox() override;

private:
    EditorScope scope_;
};
