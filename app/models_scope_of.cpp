// The model commands' scopes built from the application's parts.
#include "app/models_scope_of.h"

#include "app/application.h"

ModelLoadScope ModelLoadScopeOf(Application& app) {
    return ModelLoadScope{app.model, app.core, app.errors, *app.view};
}

ModelOpenScope ModelOpenScopeOf(Application& app) {
    return ModelOpenScope{app.model,       app.core,      app.errors,       *app.view,
                          app.fileDialogs, *app.settings, app.programFolder};
}

ModelSaveScope ModelSaveScopeOf(Application& app) {
    return ModelSaveScope{app.fileDialogs, *app.fileWriter, app.prompts, app.programFolder};
}

NoteAssistScope NoteAssistScopeOf(Application& app) {
    return NoteAssistScope{app.model,  app.core,   app.score,   app.editor,
                           app.layout, app.errors, app.prompts, *app.view};
}

ModelCompletionScope ModelCompletionScopeOf(Application& app) {
    return ModelCompletionScope{app.model, app.score, app.editor, app.display, app.errors};
}

ModelWindowScope ModelWindowScopeOf(Application& app) {
    return ModelWindowScope{ModelOpenScopeOf(app), ModelSaveScopeOf(app), *app.cursorView,
                            app.drawing.Drawing()};
}

ModelWizardScope ModelWizardScopeOf(Application& app) {
    return ModelWizardScope{app.model, app.core,          app.prompts,
                            *app.view, app.programFolder, app.drawing.Drawing()};
}
