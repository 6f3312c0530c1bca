// The automatic backup of the score being edited: backup.bsl in the program folder.
#pragma once

#include <QString>

struct FilesScope;

constexpr int kBackupTickLimit = 120; // a backup follows the tick that passes this count

QString BackupPath(const QString& programFolder);
// Writes the score to the backup file, then shows the backup hint (also after a failed write).
void SaveBackup(FilesScope& scope);
// Reads the backup file over the current score and marks the caption as a backup copy.
void LoadBackup(FilesScope& scope);
// One second of the backup timer.
void BackupTimerTick(FilesScope& scope);
