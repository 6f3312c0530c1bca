// The MusicXML file written whole through the atomic writer.
#include "output/musicxml/musicxml_export.h"

#include "output/musicxml/mxl_container.h"
#include "platform/atomic_file.h"

#include <QFileInfo>

// Only the text after the last dot counts: "song.xml.mxl" is compressed, "song.mxl.xml" is not.
bool IsCompressedMusicXml(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("mxl"), Qt::CaseInsensitive) == 0;
}

QByteArray MusicXmlFileBytes(const QString& path, const MusicXmlDocument& document, QString& error) {
    if (!IsCompressedMusicXml(path)) {
        return document.bytes;
    }
    const std::optional<QByteArray> archive = MxlArchive(document.bytes, error);
    return archive ? *archive : QByteArray();
}

QString ExportMusicXml(FileWriter& writer, const QString& path, const MusicXmlSource& source,
                       QStringList& skipped) {
    const MusicXmlDocument document = WriteMusicXml(source);
    // Filled before the bytes are checked, so the caller learns of the skipped events even when
    // the archive or the write fails.
    skipped = document.skipped;
    QString error;
    const QByteArray bytes = MusicXmlFileBytes(path, document, error);
    // Returns before ReplaceFile, so a failed archive never replaces the existing file with an
    // empty one.
    if (bytes.isEmpty()) {
        return error;
    }
    const ReplaceResult result = ReplaceFile(writer, path, bytes);
    return result.ok ? QString() : result.error;
}
