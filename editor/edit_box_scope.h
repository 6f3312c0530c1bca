// What showing the note being entered again touches: the edit box on the view around the cursor, and the
// edit toolbar's hook.
#pragma once

#include "core/app_state.h"
#include "editor/cursor_view.h"

#include <functional>

struct EditBoxScope {
    // ImportBusy: nothing is drawn during a MIDI import.
    const CoreState& core;
    CursorView& cursor;
    const std::function<void()>& UpdateEditToolbar;
};

// The commands that change the note being entered and show it again, and nothing else.
struct NoteBufferScope {
    // NoteBuffer and ModelSignRecord.
    EditorState& editor;
    EditBoxScope box;
};
