// The recent entries and the quick-open list open their files the way "Ouvrir" does, without its dialog.
#include "files/open_shortcuts.h"

#include "files/backup.h"
#include "files/file_menu.h"
#include "files/files_scope.h"
#include "files/quick_open.h"
#include "files/recent_files.h"
#include "files/score_file.h"

namespace {

void OpenWithoutDialog(FilesScope& scope, const QString& path) {
    SaveBackup(scope);
    Nouveau(scope, true);
    if (scope.core.SaveCancelled)
        return;
    OpenScore(scope, path, false);
}

} // namespace

void OpenRecentFile(FilesScope& scope, int slot) {
    // NOTE: the path is read before the question: a save answered Yes puts its own file at the head of
    // the list and moves the others down, so reading it afterwards would open another file.
    OpenWithoutDialog(scope, RecentFile(scope.settings, slot));
}

void OpenListedFile(FilesScope& scope, const QString& folder, const QString& name) {
    OpenWithoutDialog(scope, PathInFolder(folder, name));
}
