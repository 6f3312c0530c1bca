// The model commands' scopes built from the application's parts.
#include "app/models_scope_of.h"

#include "app/application.h"

ModelScopes::ModelScopes(Application& app)
    : open{app.model, app.core, app.errors, *app.view, app.fileDialogs, *app.settings, app.programFolder},
      save{app.fileDialogs, *app.fileWriter, app.prompts, app.programFolder},
      noteAssist{app.model, app.core, app.score, app.editor, app.layout, app.errors, app.prompts, *app.view},
      completion{app.model, app.score, app.editor, app.display, app.errors}, window{open, save,
                                                                                    *app.cursorView,
                                                                                    app.drawing.Drawing()},
      wizard{app.model, app.core, app.prompts, *app.view, app.programFolder, app.drawing.Drawing()} {}

ModelLoadScope& ModelLoadScopeOf(Application& app) {
    return app.modelScopes.open.load;
}

ModelOpenScope& ModelOpenScopeOf(Application& app) {
    return app.modelScopes.open;
}

ModelSaveScope& ModelSaveScopeOf(Application& app) {
    return app.modelScopes.save;
}

NoteAssistScope& NoteAssistScopeOf(Application& app) {
    return app.modelScopes.noteAssist;
}

ModelCompletionScope& ModelCompletionScopeOf(Application& app) {
    return app.modelScopes.completion;
}

ModelWindowScope& ModelWindowScopeOf(Application& app) {
    return app.modelScopes.window;
}

ModelWizardScope& ModelWizardScopeOf(Application& app) {
    return app.modelScopes.wizard;
}
