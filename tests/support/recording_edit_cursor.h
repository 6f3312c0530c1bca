// An edit cursor that writes each move into the recording main view's calls, in place of the editor's
// cursor: the tests of the subsystems below the editor see where a procedure moves the cursor among its
// window calls ("SelectNote 2 shown", "HideEditBox").
#pragma once

#include "core/edit_cursor.h"
#include "support/test_app.h"

class RecordingEditCursor : public EditCursor {
public:
    // Takes the place of the editor's cursor in `t`'s application.
    explicit RecordingEditCursor(TestApp& t) : log_(t.view.calls) { t.app.editCursor.Wire(*this); }

    void SelectNote(int index, bool Show) override {
        log_ << QStringLiteral("SelectNote %1 ").arg(index) +
                    (Show ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    void HideEditBox() override { log_ << QStringLiteral("HideEditBox"); }

private:
    QStringList& log_;
};
