// Reading a MusicXML file for the import and writing the staff chosen into the score.
#include "midi_import/musicxml/musicxml_import.h"

#include "core/score.h"
#include "midi_import/import_file.h"
#include "midi_import/musicxml/musicxml_document.h"
#include "midi_import/store_import.h"

#include <QFileInfo>

// Only the last suffix counts, in either case: "air.MXL" is taken. The contents are not looked at.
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
    // A parser error refuses the file only when no staff came out of it. With at least one staff
    // the same error becomes `damage`, and the file stays importable.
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
    const ImportFileBytes bytes = ReadImportFile(path, kMusicXmlMaxBytes, QStringLiteral("MusicXML"));
    if (!bytes.ok) {
        MusicXmlFile file;
        file.error = bytes.error;
        return file;
    }
    MusicXmlFile file = ReadMusicXmlBytes(bytes.bytes);
    // Both values go into a single arg call, so a "%2" inside the path is not replaced by the
    // error.
    if (!file.ok)
        file.error = QStringLiteral("Impossible d'importer %1 : %2").arg(path, file.error);
    return file;
}

QString StoreMusicXmlEntry(MidiImportScope& scope, const MusicXmlFile& file, const MusicXmlEntry& entry,
                           const QString& fallbackTitle, ModelState* model) {
    // `entry` must come from this file's own list, since its part index is used unchecked. The
    // damage is set before the storing and the summary, which both receive the track.
    MusicXmlTrack track = ImportMusicXmlEntry(file.score, entry, kImportCapacity, model);
    track.track.damage = file.damage;
    StoreImportedTrack(scope, track.track, track.title.isEmpty() ? fallbackTitle : track.title,
                       track.composer);
    return MusicXmlImportSummary(track);
}
