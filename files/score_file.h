// The score file (.bsl): the score text as the text of an RTF document, written and read back.
#pragma once

#include <QString>

struct FilesScope;

// Reads a score text into Partition and the state mirrored from records 0 and 1 (key, strong beats, tempo,
// spacing) over the values they hold; a text of the wrong format is reported and read as far as it goes.
void ReadScoreText(FilesScope& scope, const QString& text);

// Writes the score at `path`; false when that file was not written (a failed write leaves the previous
// one; a non-backup save to a backup name goes to "Enregistrer sous..." instead).
bool SaveScore(FilesScope& scope, const QString& path, bool IsBackup);
void OpenScore(FilesScope& scope, const QString& path, bool IsBackup);
