// Reading a MusicXML file for the import and writing the staff chosen into the score.
#include "midi_import/musicxml/musicxml_import.h"

#include "core/score.h"
#include "files/document_file.h"
#include "midi_import/musicxml/musicxml_document.h"
#include "midi_import/store_import.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

// Why the file at `path` cannot be read before it is opened, or the empty text.
QString FileProblem(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("Le fichier MusicXML %1 n'existe pas.").arg(path);
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("%1 n'est pas un fichier MusicXML : ce n'est pas un fichier ordinaire.")
            .arg(path);
    if (info.st_size > kMusicXmlMaxBytes)
        return QStringLiteral(
                   "Le fichier MusicXML %1 est trop grand : %2 octets, l'importation en lit au plus %3.")
            .arg(path)
            .arg(qint64(info.st_size))
            .arg(kMusicXmlMaxBytes);
    return QString();
}

} // namespace

bool IsMusicXmlInputPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("musicxml") || suffix == QLatin1String("xml") ||
           suffix == QLatin1String("mxl");
}

MusicXmlFile ReadMusicXmlBytes(const QByteArray& bytes) {
    MusicXmlFile file;
    const MusicXmlUnpacked document = MusicXmlDocumentOf(bytes);
    if (!document.error.isEmpty()) {
        file.error = document.error;
        return file;
    }
    MxRead read = ReadMusicXml(document.xml);
    file.score = std::move(read.score);
    file.entries = MusicXmlEntries(file.score);
    if (file.entries.empty()) {
        file.error =
            read.error.isEmpty() ? QStringLiteral("la partition ne contient aucune portée.") : read.error;
        return file;
    }
    file.damage = read.error;
    file.ok = true;
    return file;
}

MusicXmlFile ReadMusicXmlFile(const QString& path) {
    MusicXmlFile file;
    file.error = FileProblem(path);
    if (!file.error.isEmpty())
        return file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        file.error = QStringLiteral("Impossible de lire le fichier MusicXML %1.").arg(path);
        return file;
    }
    const QByteArray bytes = ReadAtMost(input, kMusicXmlMaxBytes);
    if (bytes.size() > kMusicXmlMaxBytes) {
        file.error = FileProblem(path);
        return file;
    }
    file = ReadMusicXmlBytes(bytes);
    if (!file.ok)
        file.error = QStringLiteral("Impossible d'importer %1 : %2").arg(path, file.error);
    return file;
}

QString StoreMusicXmlEntry(MidiImportScope& scope, const MusicXmlFile& file, const MusicXmlEntry& entry,
                           const QString& fallbackTitle, ModelState* model) {
    MusicXmlTrack track = ImportMusicXmlEntry(file.score, entry, kImportCapacity, model);
    track.track.damage = file.damage;
    StoreImportedTrack(scope, track.track, track.title.isEmpty() ? fallbackTitle : track.title,
                       track.composer);
    return MusicXmlImportSummary(track);
}
