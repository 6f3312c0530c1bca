// The editor's scope over the application.
#include "app/editor_scope_of.h"

#include "app/application.h"

namespace {

EditorHooks EditorHooksOf(Application& app) {
    AppHooks& hooks = app.hooks;
    return EditorHooks{hooks.AssistNote, hooks.ShowHoleOnHarmonica, hooks.UpdateEditToolbar,
                       hooks.SaveBackup};
}

} // namespace

EditorScope& EditorScopeOf(Application& app) {
    return app.editorScope;
}

EditorScope EditorScopeOver(Application& app) {
    return EditorScope{app.core,           app.score,        app.editor,       app.editOps,
                       app.display,        app.layout,       app.errors,       app.prompts,
                       *app.view,          *app.cursorView,  *app.editDialogs, *app.scoreDialogs,
                       EditorHooksOf(app), app.programFolder};
}

DrawingScope EditBoxDrawingOf(Application& app) {
    return app.drawing.Drawing();
}

UndoScope& UndoScopeOf(Application& app) {
    return app.editorScope.undo;
}

WaitMessageScope& WaitMessageScopeOf(Application& app) {
    return app.waitMessageScope;
}

CursorLayoutScope& CursorLayoutScopeOf(Application& app) {
    return app.editorScope.cursorLayout;
}

NoteBufferScope& NoteBufferScopeOf(Application& app) {
    return app.editorScope.noteCommands;
}
