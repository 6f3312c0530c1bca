// The automatic backup: written every 121 seconds and before a score is replaced, read back on request.
#include "files/backup.h"

#include "app/application.h"
#include "core/hints.h"
#include "core/main_view.h"
#include "files/score_file.h"

namespace {

constexpr int kBackupHint = 100;

} // namespace

QString BackupPath(const Application& app) {
    return app.programFolder + QStringLiteral("/backup.bsl");
}

void SaveBackup(Application& app) {
    SaveScore(app, BackupPath(app), true);
    ShowHint(app.view, kBackupHint);
}

void LoadBackup(Application& app) {
    OpenScore(app, BackupPath(app), true);
    if (app.view) {
        app.view->SetCaption(QStringLiteral("Copie de sauvegarde"));
    }
}

void BackupTimerTick(Application& app) {
    ++app.core.BackupTicks;
    if (app.core.BackupTicks > kBackupTickLimit) {
        SaveBackup(app);
        app.core.BackupTicks = 0;
    }
}
