// What the editor's procedures touch: the states they read and write, the question boxes, the error
// reporter, the main window, the score view around the cursor, the edit dialogs and the hooks upward.
#pragma once

#include "core/app_state.h"
#include "core/errors.h"
#include "core/main_view.h"
#include "core/score.h"
#include "editor/cursor_layout_scope.h"
#include "editor/cursor_view.h"
#include "editor/dialog_commands.h"
#include "editor/edit_box_scope.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_ops_state.h"
#include "editor/undo_scope.h"
#include "platform/prompts.h"
#include "render/display_state.h"
#include "render/layout_state.h"

#include <QString>
#include <functional>

// The calls the editor makes upward, and only those: the model's assistants on a note being written, the
// virtual harmonica, the edit toolbar and the automatic backup. Each is the application's own hook, so that
// one wired after the scope was made is the one called.
struct EditorHooks {
    const std::function<void(bool advance, int target)>& AssistNote;
    const std::function<void(int hole, int breath, bool bend)>& ShowHoleOnHarmonica;
    const std::function<void()>& UpdateEditToolbar;
    const std::function<void()>& SaveBackup;
};

struct EditorScope {
    CoreState& core;
    ScoreState& score;
    EditorState& editor;
    EditOpsState& editOps;
    const DisplayState& display;
    // The cursor lays the score out for a new slot.
    LayoutState& layout;
    ErrorReporter& errors;
    Prompts& prompts;
    MainView& view;
    CursorView& cursor;
    EditDialogs& dialogs;
    ScoreDialogs& scoreDialogs;
    EditorHooks hooks;
    // The folder of the delivered files: the bar-line dialog's pictures.
    const QString& programFolder;

    // The parts the narrower commands take, made with the scope from the references above.
    // The part opening the chord, text, properties and signature dialogs touches.
    ScoreDialogScope scoreDialog{core, scoreDialogs};
    // The part the undo snapshot touches.
    UndoScope undo{core, score, editOps};
    // The part showing the note being entered again touches, and the commands on that note alone.
    EditBoxScope editBox{core, cursor, hooks.UpdateEditToolbar};
    NoteBufferScope noteCommands{editor, editBox};
    // The part the layout for the cursor's view and its scrolling touch.
    CursorLayoutScope cursorLayout{score, display, layout, errors, cursor};
};
