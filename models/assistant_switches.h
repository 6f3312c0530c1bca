// The switches of the "Assistants" menu: auto-tab, auto-note and completion of the model, with the captions
// and check marks their entries show and the settings they write.
#pragma once

#include "models/model_state.h"

struct ModelOpenScope;
class SettingsSource;

// The switches as the reset reads them from settings 15, 16 and 18, shown on the menu entries.
void ShowAssistantSwitches(ModelState& model, bool autoTab, bool autoNote, bool modelBuild);
// "Compléter le modèle" and "Na pas le modifier": ModelBuildOn toggles; setting 18.
void ToggleModelBuild(ModelState& model, SettingsSource& settings);
// mnuActivAutoTab: auto-tab toggles, turning auto-note off when it comes on; setting 15 (and 16).
void ToggleAutoTab(ModelState& model, SettingsSource& settings);
// mnuActivAutoNotes: the same for auto-note; setting 16 (and 15).
void ToggleAutoNote(ModelState& model, SettingsSource& settings);

// The menu commands.
void MenuBuildModèle(ModelState& model, SettingsSource& settings);
void MenuUseModèle(ModelState& model, SettingsSource& settings);
void MenuActivAutoTab(ModelState& model, SettingsSource& settings);
void MenuActivAutoNotes(ModelState& model, SettingsSource& settings);
// "Charger un modèle": the open dialog and LoadModel, without showing the model window.
void MenuChargerModèle(ModelOpenScope& scope);
