// The render scopes of the application. Inline: the editor's widgets build them too, and they link below
// the composition root.
#pragma once

#include "app/application.h"
#include "render/redraw.h"
#include "render/score_view_scope.h"

// The redraw scope of the application.
inline RedrawScope RedrawScopeOf(Application& app, ScoreViewShell& shell) {
    return RedrawScope{app.drawing, shell};
}

// What the screen's score views use of the application: its own, built once with it.
inline ScoreViewScope& ScoreViewScopeOf(Application& app) {
    return app.scoreViewScope;
}
