// Wiring the program: the hooks of the logic.
#include "app/hooks.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "app/models_scope_of.h"
#include "editor/editor_cursor.h"
#include "files/backup.h"
#include "files/file_menu.h"
#include "files/file_types.h"
#include "files/recent_files.h"
#include "midi/midi_state.h"
#include "models/assistant_switches.h"
#include "models/assistants.h"
#include "models/model_status.h"
#include "models/score_model.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"

namespace {

void ConnectFileHooks(Application& app) {
    app.hooks.InitialiseState = [&app](bool AtStartup) { InitialiseState(app, AtStartup); };
    app.hooks.LoadBackup = [&app] { LoadBackup(FilesScopeOf(app)); };
    app.hooks.SaveBackup = [&app] { SaveBackup(FilesScopeOf(app)); };
    app.hooks.MenuEnregistrer = [&app] { MenuEnregistrer(FilesScopeOf(app)); };
    app.hooks.AddRecentFile = [&app](const QString& path) {
        AddRecentFile(RecentFilesScope{app.Settings(), app.RecentMenu()}, path);
    };
    app.hooks.RefreshRecentMenu = [&app] {
        RefreshRecentMenu(RecentFilesScope{app.Settings(), app.RecentMenu()});
    };
}

// Runs `step` on the file types of the user's desktop, when the program has one.
void OnDesktopFileTypes(Application& app, void (*step)(FileTypesScope&)) {
    if (!app.desktop)
        return;
    FileTypesScope scope{app.Settings(), app.desktop->processes, app.executableFolder, app.desktop->dataHome,
                         app.desktop->systemDataDirs};
    step(scope);
}

void ConnectDesktopHooks(Application& app) {
    app.hooks.RegisterFileTypes = [&app] { OnDesktopFileTypes(app, RegisterFileTypes); };
    app.hooks.RemoveEarlierFileTypes = [&app] { OnDesktopFileTypes(app, RemoveEarlierTuningType); };
}

void ConnectWorkingTables(Application& app) {
    app.hooks.ResetWorkingTables = [&app] {
        ResetLayoutState(app.layout);
        ResetEventDrawState(app.eventDraw);
        ResetMidiState(app.midi);
        if (app.settings)
            ReadMidiCodes(app.midi, *app.settings);
    };
}

void ConnectModelHooks(Application& app) {
    app.hooks.ClearModel = [&app] {
        ResetModelState(app.model);
        ShowModelStatus(app.View(), app.model);
    };
    app.hooks.CompleteModelFromScore = [&app] { CompleteModelFromScore(ModelScopeOf(app)); };
    app.hooks.LoadModelOfScore = [&app] { LoadModelNamedByScore(ModelScopeOf(app)); };
    app.hooks.AssistNote = [&app](bool advance, int target) {
        AssistNote(ModelScopeOf(app), advance, target);
    };
    app.hooks.ShowAssistantSwitches = [&app](bool autoTab, bool autoNote, bool modelBuild) {
        ShowAssistantSwitches(app.model, autoTab, autoNote, modelBuild);
    };
}

// The subsystems below the editor move the cursor through the editor's own procedures.
void ConnectEditCursor(Application& app) {
    app.editorCursor = std::make_unique<EditorCursor>(EditorScopeSourceOf(app));
    app.editCursor = app.editorCursor.get();
}

} // namespace

void ConnectHooks(Application& app) {
    ConnectFileHooks(app);
    ConnectWorkingTables(app);
    ConnectModelHooks(app);
    ConnectEditCursor(app);
    ConnectDesktopHooks(app);
}

void ConnectConverterHooks(Application& app) {
    ConnectHooks(app);
    app.hooks.AddRecentFile = [](const QString&) {};
}
