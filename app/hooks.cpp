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
#include "models/assistant_switches.h"
#include "models/assistants.h"
#include "models/score_model.h"

namespace {

void ConnectFileHooks(Application& app) {
    app.hooks.InitialiseState = [&app](bool AtStartup) { InitialiseState(app, AtStartup); };
    app.hooks.SaveBackup = [&app] { SaveBackup(FilesScopeOf(app)); };
    app.hooks.AddRecentFile = [&app](const QString& path) { AddRecentFile(RecentFilesScopeOf(app), path); };
}

void ConnectModelHooks(Application& app) {
    app.hooks.CompleteModelFromScore = [&app] { CompleteModelFromScore(ModelCompletionScopeOf(app)); };
    app.hooks.LoadModelOfScore = [&app] {
        LoadModelNamedByScore(ModelLoadScopeOf(app), app.score, app.programFolder);
    };
    app.hooks.AssistNote = [&app](bool advance, int target) {
        AssistNote(NoteAssistScopeOf(app), advance, target);
    };
    app.hooks.ShowAssistantSwitches = [&app](bool autoTab, bool autoNote, bool modelBuild) {
        ShowAssistantSwitches(app.model, autoTab, autoNote, modelBuild);
    };
}

// The subsystems below the editor move the cursor through the editor's own procedures.
void ConnectEditCursor(Application& app) {
    app.editorCursor = std::make_unique<EditorCursor>(EditorScopeOf(app));
    app.editCursor.Wire(*app.editorCursor);
}

} // namespace

void ConnectHooks(Application& app) {
    ConnectFileHooks(app);
    ConnectModelHooks(app);
    ConnectEditCursor(app);
}

namespace {

// Runs `step` on the file types of the user's desktop.
void OnDesktopFileTypes(Application& app, const DesktopPlaces& desktop, void (*step)(FileTypesScope&)) {
    FileTypesScope scope{*app.settings, desktop.processes, app.executableFolder, desktop.dataHome,
                         desktop.systemDataDirs};
    step(scope);
}

} // namespace

void ConnectDesktopHooks(Application& app, const DesktopPlaces& desktop) {
    app.hooks.RegisterFileTypes = [&app, desktop] {
        app.hooks.ShowFileTypeRegistration();
        OnDesktopFileTypes(app, desktop, RegisterFileTypes);
    };
    app.hooks.RemoveEarlierFileTypes = [&app, desktop] {
        OnDesktopFileTypes(app, desktop, RemoveEarlierTuningType);
    };
}
