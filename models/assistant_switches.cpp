// The Assistants menu's switches: their captions, check marks and settings.
#include "models/assistant_switches.h"

#include "core/loose_value.h"
#include "core/settings_source.h"
#include "models/model.h"
#include "models/model_scope.h"

namespace {

// The captions the reset shows.
const QString kAutoTabOn = QStringLiteral("Auto-Tab actif");
const QString kAutoTabOff = QStringLiteral("Auto-Tab inactif");
const QString kAutoNoteOn = QStringLiteral("Auto-Note actif");
const QString kAutoNoteOff = QStringLiteral("Auto-Note inactif");
// NOTE: turning auto-tab on from the menu writes its caption with a small "t".
const QString kAutoTabTurnedOn = QStringLiteral("Auto-tab actif");

void Store(SettingsSource& settings, int index, bool value) {
    settings.ChangeParamètre(index, BoolText(value));
}

void ShowModelBuild(ModelState& model) {
    model.menu.buildChecked = model.ModelBuildOn;
    model.menu.useChecked = !model.ModelBuildOn;
}

void SetAutoTab(ModelState& model, bool on, const QString& caption) {
    model.AutoTabOn = on;
    model.menu.autoTabChecked = on;
    model.menu.autoTabCaption = caption;
}

void SetAutoNote(ModelState& model, bool on) {
    model.AutoNoteOn = on;
    model.menu.autoNoteChecked = on;
    model.menu.autoNoteCaption = on ? kAutoNoteOn : kAutoNoteOff;
}

} // namespace

void ShowAssistantSwitches(ModelState& model, bool autoTab, bool autoNote, bool modelBuild) {
    SetAutoTab(model, autoTab, autoTab ? kAutoTabOn : kAutoTabOff);
    SetAutoNote(model, autoNote);
    model.ModelBuildOn = modelBuild;
    ShowModelBuild(model);
}

void ToggleModelBuild(ModelState& model, SettingsSource& settings) {
    model.ModelBuildOn = !model.ModelBuildOn;
    ShowModelBuild(model);
    Store(settings, ModelBuildOnSetting, model.ModelBuildOn);
}

void ToggleAutoTab(ModelState& model, SettingsSource& settings) {
    if (model.AutoTabOn) {
        SetAutoTab(model, false, kAutoTabOff);
    } else {
        SetAutoTab(model, true, kAutoTabTurnedOn);
        if (model.AutoNoteOn)
            ToggleAutoNote(model, settings);
    }
    Store(settings, AutoTabOnSetting, model.AutoTabOn);
}

void ToggleAutoNote(ModelState& model, SettingsSource& settings) {
    if (model.AutoNoteOn) {
        SetAutoNote(model, false);
    } else {
        SetAutoNote(model, true);
        if (model.AutoTabOn)
            ToggleAutoTab(model, settings);
    }
    Store(settings, AutoNoteOnSetting, model.AutoNoteOn);
}

void MenuBuildModèle(ModelState& model, SettingsSource& settings) {
    ToggleModelBuild(model, settings);
}

void MenuUseModèle(ModelState& model, SettingsSource& settings) {
    ToggleModelBuild(model, settings);
}

void MenuActivAutoTab(ModelState& model, SettingsSource& settings) {
    ToggleAutoTab(model, settings);
}

void MenuActivAutoNotes(ModelState& model, SettingsSource& settings) {
    ToggleAutoNote(model, settings);
}

void MenuChargerModèle(ModelOpenScope& scope) {
    scope.core.EditFocus = false;
    OpenModelFromDialog(scope);
}
