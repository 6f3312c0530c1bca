// The core's calls into the models: emptying the model at a reset, completing it from an opened score,
// the assistants of the note commit and the switches the reset reads from the settings.
#pragma once

struct Application;

// Sets app.hooks.ClearModel, CompleteModelFromScore, AssistNote and ShowAssistantSwitches (the state
// only: the menu of the main window adds the display of its entries on top).
void ConnectModelHooks(Application& app);
