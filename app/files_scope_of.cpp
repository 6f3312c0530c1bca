// The file procedures' scopes: the application's states and its wired services, or their null objects.
#include "app/files_scope_of.h"

#include "app/application.h"
#include "app/options_scope_of.h"

namespace {

FileHooks FileHooksOf(AppHooks& hooks) {
    // Taken while Application is being built, before ConnectHooks assigns the hooks.
    return FileHooks{hooks.InitialiseState, hooks.AddRecentFile, hooks.LoadModelOfScore,
                     hooks.CompleteModelFromScore};
}

} // namespace

// Runs inside Application's construction, so the states, slots and folders used here must be
// declared above its fileScopes member. At this point executableFolder still equals programFolder;
// the assembly may change it afterwards. OptionsScopeOver receives the whole application, but its
// members below fileScopes are not built yet.
FileScopes::FileScopes(Application& app)
    : files{app.core,          app.score,           app.errors, *app.settings,   app.prompts,
            app.fileDialogs,   *app.fileWriter,     *app.view,  *app.editCursor, FileHooksOf(app.hooks),
            app.programFolder, app.executableFolder},
      recordDialogs{app.core,      app.score, app.editor,      app.errors,
                    *app.settings, *app.view, *app.editCursor, app.display.RepaintOnChange},
      recentFiles{*app.settings, *app.recentMenu}, options(OptionsScopeOver(app)) {}

FilesScope& FilesScopeOf(Application& app) {
    return app.fileScopes.files;
}

RecentFilesScope& RecentFilesScopeOf(Application& app) {
    return app.fileScopes.recentFiles;
}

RecordDialogScope& RecordDialogScopeOf(Application& app) {
    return app.fileScopes.recordDialogs;
}
