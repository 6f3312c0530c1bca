// The editor's scope over the application: its states and the services wired, or their null objects.
#pragma once

#include "editor/edit_box_draw.h"
#include "editor/editor_scope.h"
#include "editor/undo_scope.h"
#include "editor/wait_message.h"

struct Application;

EditorScope EditorScopeOf(Application& app);
// The source of the editor's scope of the moment, for the widgets built before the wiring ends.
EditorScopeSource EditorScopeSourceOf(Application& app);
// What the edit box draws with.
DrawingScopeSource EditBoxDrawingOf(Application& app);
UndoScope UndoScopeOf(Application& app);
NoteBufferScope NoteBufferScopeOf(Application& app);
CursorLayoutScope CursorLayoutScopeOf(Application& app);
WaitMessageScope WaitMessageScopeOf(Application& app);
