// Reading an imported file within its bound.
#include "midi_import/import_file.h"

#include "platform/document_reader.h"

#include <QFile>
#include <sys/stat.h>

// Reads a file whole within a size limit, checking it both before opening and after reading. The
// first check asks the file system for type and size, so an unsuitable file is refused without
// being opened; the second looks at the bytes actually obtained. Failures come back as French text
// for the user, never as exceptions thrown here.
QString ImportFileProblem(const QString& path, qint64 limit, const QString& kind) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("Le fichier %1 %2 n'existe pas.").arg(kind, path);
    // Tested before any open, since opening a pipe could block; stat follows symbolic links, so a
    // link to a regular file passes.
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("%1 n'est pas un fichier %2 : ce n'est pas un fichier ordinaire.")
            .arg(path, kind);
    // A file of exactly `limit` bytes is accepted.
    if (info.st_size > limit)
        return QStringLiteral("Le fichier %1 %2 est trop grand : %3 octets, l'importation en lit au plus %4.")
            .arg(kind, path)
            .arg(qint64(info.st_size))
            .arg(limit);
    return QString();
}

ImportFileBytes ReadImportFile(const QString& path, qint64 limit, const QString& kind) {
    ImportFileBytes read;
    read.error = ImportFileProblem(path, limit, kind);
    if (!read.error.isEmpty())
        return read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error =
            QStringLiteral("Impossible de lire le fichier %1 %2 : %3").arg(kind, path, file.errorString());
        return read;
    }
    read.bytes = ReadAtMost(file, limit);
    if (read.bytes.size() > limit) {
        // It grew since it was looked at.
        read.bytes.clear();
        read.error = ImportFileProblem(path, limit, kind);
        return read;
    }
    // Set last, so every early return above leaves `ok` false.
    read.ok = true;
    return read;
}
