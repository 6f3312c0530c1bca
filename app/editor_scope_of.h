// The editor's scope over the application: its states and the services wired, or their null objects.
#pragma once

#include "editor/edit_box_draw.h"
#include "editor/editor_scope.h"
#include "editor/undo_scope.h"
#include "editor/wait_message.h"

struct Application;

// The application's own, built once with it.
EditorScope& EditorScopeOf(Application& app);
// The editor's scope built over the application's parts.
EditorScope EditorScopeOver(Application& app);
// What the edit box draws with.
DrawingScope EditBoxDrawingOf(Application& app);
// The parts of the application's own.
UndoScope& UndoScopeOf(Application& app);
NoteBufferScope& NoteBufferScopeOf(Application& app);
CursorLayoutScope& CursorLayoutScopeOf(Application& app);
WaitMessageScope& WaitMessageScopeOf(Application& app);
