// The core's calls into the models: emptying the model at a reset, completing it from an opened score,
// the assistants of the note commit and the switches the reset reads from the settings.
#pragma once

struct Application;

// Sets app.hooks.ClearModel, CompleteModelFromScore and AssistNote, and ShowAssistantSwitches (the state
// only) unless the Assistants menu has already set it to show its entries too.
void ConnectModelHooks(Application& app);
