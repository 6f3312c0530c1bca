// The model scope built from the application's parts.
#include "app/models_scope_of.h"

#include "app/application.h"

ModelScope ModelScopeOf(Application& app) {
    return ModelScope{app.model,     app.core,    app.score,       app.editor,
                      app.display,   app.layout,  app.draw,        app.eventDraw,
                      app.errors,    app.prompts, app.fileDialogs, *app.fileWriter,
                      *app.settings, *app.view,   *app.cursorView, app.programFolder};
}
