// The editor's scope over the application: its states and the services wired, or their null objects.
#pragma once

#include "editor/edit_box_draw.h"
#include "editor/editor_scope.h"

struct Application;

EditorScope EditorScopeOf(Application& app);
// What the edit box draws with.
DrawingScope EditBoxDrawingOf(Application& app);
