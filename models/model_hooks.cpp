// The hooks through which the core reaches the harmonica model.
#include "models/model_hooks.h"

#include "core/application.h"
#include "models/assistant_switches.h"
#include "models/assistants.h"

void ConnectModelHooks(Application& app) {
    app.hooks.ClearModel = [&app] { ResetModelState(app.model); };
    app.hooks.CompleteModelFromScore = [&app] { CompleteModelFromScore(app); };
    app.hooks.AssistNote = [&app](bool advance, int target) { AssistNote(app, advance, target); };
    // The Assistants menu, once built, shows the switches on its entries too: it is not replaced.
    if (!app.hooks.ShowAssistantSwitches)
        app.hooks.ShowAssistantSwitches = [&app](bool autoTab, bool autoNote, bool modelBuild) {
            ShowAssistantSwitches(app.model, autoTab, autoNote, modelBuild);
        };
}
