// The model commands' scopes over the application.
#pragma once

#include "models/model_scope.h"

struct Application;

ModelLoadScope ModelLoadScopeOf(Application& app);
ModelOpenScope ModelOpenScopeOf(Application& app);
ModelSaveScope ModelSaveScopeOf(Application& app);
NoteAssistScope NoteAssistScopeOf(Application& app);
ModelCompletionScope ModelCompletionScopeOf(Application& app);
ModelWindowScope ModelWindowScopeOf(Application& app);
ModelWizardScope ModelWizardScopeOf(Application& app);
