// The editor's scope over the application: its states and the services wired, or their null objects.
#pragma once

#include "editor/edit_box_draw.h"
#include "editor/editor_scope.h"

struct Application;

EditorScope EditorScopeOf(Application& app);
// The source of the editor's scope of the moment, for the widgets built before the wiring ends.
EditorScopeSource EditorScopeSourceOf(Application& app);
// What the edit box draws with at the moment; none while no settings are wired (the box then shows its
// background).
DrawingScopeSource EditBoxDrawingOf(Application& app);
