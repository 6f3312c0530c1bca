// The model commands' scopes of the application, built once with it.
#pragma once

#include "models/model_scope.h"

struct Application;

// The scopes the application holds, over its parts and its slots' forwarders.
struct ModelScopes {
    explicit ModelScopes(Application& app);

    ModelOpenScope open;
    ModelSaveScope save;
    NoteAssistScope noteAssist;
    ModelCompletionScope completion;
    ModelWindowScope window;
    ModelWizardScope wizard;
};

ModelLoadScope& ModelLoadScopeOf(Application& app);
ModelOpenScope& ModelOpenScopeOf(Application& app);
ModelSaveScope& ModelSaveScopeOf(Application& app);
NoteAssistScope& NoteAssistScopeOf(Application& app);
ModelCompletionScope& ModelCompletionScopeOf(Application& app);
ModelWindowScope& ModelWindowScopeOf(Application& app);
ModelWizardScope& ModelWizardScopeOf(Application& app);
