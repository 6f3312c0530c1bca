// The automatic backup: written every 121 seconds and before a score is replaced, read back on request.
#include "files/backup.h"

#include "core/hints.h"
#include "files/files_scope.h"
#include "files/score_file.h"

namespace {

constexpr int kBackupHint = 100;
constexpr int kBackupFailedHint = 101;

} // namespace

QString BackupPath(const QString& programFolder) {
    return programFolder + QStringLiteral("/backup.bsl");
}

void SaveBackup(FilesScope& scope) {
    // A backup that could not be written says so: the user must not trust a copy that is not there.
    const bool saved = SaveScore(scope, BackupPath(scope.programFolder), true);
    ShowHint(scope.view, saved ? kBackupHint : kBackupFailedHint);
}

void LoadBackup(FilesScope& scope) {
    OpenScore(scope, BackupPath(scope.programFolder), true);
    scope.view.SetCaption(QStringLiteral("Copie de sauvegarde"));
}

void BackupTimerTick(FilesScope& scope) {
    ++scope.core.BackupTicks;
    if (scope.core.BackupTicks > kBackupTickLimit) {
        SaveBackup(scope);
        scope.core.BackupTicks = 0;
    }
}
