// The file an import reads from the disk: a regular file, read whole only within the bound of its format,
// with the same words in the editor and the converter.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Why the file at `path` cannot be read before it is opened (missing, not a regular file, larger than
// `limit`), or the empty text; `kind` names the format in the words ("midi", "MusicXML").
QString ImportFileProblem(const QString& path, qint64 limit, const QString& kind);

struct ImportFileBytes {
    bool ok = false;
    QByteArray bytes;
    QString error; // why the file could not be read
};

// The bytes of the file at `path`, at most `limit`.
ImportFileBytes ReadImportFile(const QString& path, qint64 limit, const QString& kind);
