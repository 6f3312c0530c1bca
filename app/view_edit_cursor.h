// The edit cursor reached through the main window, for as long as the editor's own cursor is not wired.
#pragma once

#include "core/edit_cursor.h"
#include "core/main_view.h"

class ViewEditCursor : public EditCursor {
public:
    // `view` is the application's main window pointer: it is read at each call, null moving nothing.
    explicit ViewEditCursor(MainView* const& view) : view_(view) {}
    void SelectNote(int index, bool Show) override {
        if (view_)
            view_->SelectNote(index, Show);
    }
    void HideEditBox() override {
        if (view_)
            view_->HideEditBox();
    }

private:
    MainView* const& view_;
};
