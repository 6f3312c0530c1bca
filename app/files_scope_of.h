// The file procedures' scopes of the application, built once with it.
#pragma once

#include "files/files_scope.h"
#include "files/options.h"
#include "files/recent_files.h"

struct Application;

// The scopes the application holds: their services are the slots' own forwarders, so that built once they
// reach what is wired after them.
struct FileScopes {
    explicit FileScopes(Application& app);

    FilesScope files;
    RecordDialogScope recordDialogs;
    RecentFilesScope recentFiles;
    OptionsScope options;
};

FilesScope& FilesScopeOf(Application& app);
RecordDialogScope& RecordDialogScopeOf(Application& app);
RecentFilesScope& RecentFilesScopeOf(Application& app);
