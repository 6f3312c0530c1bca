// The file procedures' scopes: the application's states and its wired services, or their null objects.
#include "app/files_scope_of.h"

#include "app/application.h"

namespace {

FileHooks FileHooksOf(AppHooks& hooks) {
    return FileHooks{hooks.InitialiseState, hooks.AddRecentFile, hooks.LoadModelOfScore,
                     hooks.CompleteModelFromScore};
}

} // namespace

FilesScope FilesScopeOf(Application& app) {
    return FilesScope{
        app.core,          app.score,           app.errors, *app.settings,   app.prompts,
        app.fileDialogs,   *app.fileWriter,     *app.view,  *app.editCursor, FileHooksOf(app.hooks),
        app.programFolder, app.executableFolder};
}

RecentFilesScope RecentFilesScopeOf(Application& app) {
    return RecentFilesScope{*app.settings, *app.recentMenu};
}

RecordDialogScope RecordDialogScopeOf(Application& app) {
    return RecordDialogScope{app.core,      app.score, app.editor,      app.errors,
                             *app.settings, *app.view, *app.editCursor, app.display.RepaintOnChange};
}
