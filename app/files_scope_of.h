// The file procedures' scopes, built from the application.
#pragma once

#include "files/files_scope.h"
#include "files/recent_files.h"

struct Application;

FilesScope FilesScopeOf(Application& app);
RecordDialogScope RecordDialogScopeOf(Application& app);
RecentFilesScope RecentFilesScopeOf(Application& app);
