// Opening .mxl archives in memory with libzip, every member bounded before it is inflated.
#include "midi_import/musicxml/musicxml_document.h"

#include <QXmlStreamReader>
#include <zip.h>

#include <memory>

namespace {

// An archive of a score holds the score, its container and a few pictures at most.
constexpr zip_int64_t kMaxEntries = 1000;

// The byte bound is divided back into megabytes, so 32 * 1024 * 1024 reads as 32 in the message.
const QString kTooLarge = QStringLiteral("le document dépasse la taille d'une partition (%1 Mo au plus).")
                              .arg(kMusicXmlMaxBytes / (1024 * 1024));

// The first four bytes decide, not the file's name: they are the signature that opens a zip's
// first member.
bool IsZip(const QByteArray& bytes) {
    return bytes.startsWith(QByteArrayLiteral("PK\x03\x04"));
}

// Discarding closes the archive without writing anything back, and frees the source the archive
// took over when it was opened.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Member `index` read whole, or an error: a member whose stated or real size passes the bound is refused
// without inflating more than the bound.
MusicXmlUnpacked ReadMember(zip_t* archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size field means something only when ZIP_STAT_SIZE is set in `valid`, so a member
    // without a stated size is refused as well.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return {{}, QStringLiteral("l'archive est endommagée.")};
    if (stat.size > static_cast<zip_uint64_t>(kMusicXmlMaxBytes))
        return {{}, kTooLarge};
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return {{}, QStringLiteral("l'archive est endommagée.")};
    QByteArray bytes;
    // The reservation is bounded because the check above has already refused any stated size over
    // kMusicXmlMaxBytes.
    bytes.reserve(static_cast<qsizetype>(stat.size));
    char buffer[65536];
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
        if (read < 0)
            return {{}, QStringLiteral("l'archive est endommagée.")};
        if (read == 0)
            break;
        // More can come out than the size stated, so the running total is tested before each
        // append and `bytes` never grows past the bound.
        if (bytes.size() + read > kMusicXmlMaxBytes)
            return {{}, kTooLarge};
        bytes.append(buffer, static_cast<qsizetype>(read));
    }
    return {bytes, {}};
}

// The first rootfile the container names.
QString RootFileOf(const QByteArray& container) {
    QXmlStreamReader xml(container);
    while (!xml.atEnd()) {
        xml.readNext();
        // A container with a DTD is given up: the empty path sends ScoreOfArchive to its search by
        // member name.
        if (xml.isDTD())
            return {};
        if (xml.isStartElement() && xml.name() == QLatin1String("rootfile"))
            return xml.attributes().value(QLatin1String("full-path")).toString();
    }
    return {};
}

// Without a container, the first member that is a MusicXML document.
zip_int64_t FirstScoreMember(zip_t* archive, zip_int64_t entries) {
    for (zip_int64_t i = 0; i < entries; ++i) {
        const QString name = QString::fromUtf8(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
        // META-INF/container.xml ends in .xml too and could be taken for the score without this
        // test.
        if (name.startsWith(QLatin1String("META-INF/")))
            continue;
        if (name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ||
            name.endsWith(QLatin1String(".musicxml"), Qt::CaseInsensitive))
            return i;
    }
    return -1;
}

MusicXmlUnpacked ScoreOfArchive(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // With 0 as its third argument libzip reads straight from the buffer and does not free it, so
    // `bytes` must outlive the archive.
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        return {{}, QStringLiteral("l'archive est endommagée.")};
    }
    Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive) {
        // The archive owns the source only once the opening has succeeded; after a failure it is
        // still ours to free.
        zip_source_free(source);
        return {{}, QStringLiteral("l'archive est endommagée.")};
    }
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    if (entries < 0 || entries > kMaxEntries)
        return {{}, QStringLiteral("l'archive contient trop de fichiers pour une partition.")};
    zip_int64_t score = -1;
    const zip_int64_t container = zip_name_locate(archive.get(), "META-INF/container.xml", 0);
    if (container >= 0) {
        const MusicXmlUnpacked containerXml = ReadMember(archive.get(), static_cast<zip_uint64_t>(container));
        if (!containerXml.error.isEmpty())
            return containerXml;
        const QString root = RootFileOf(containerXml.xml);
        // A path that names no member gives -1, which leads to the search by name just as a
        // missing container does.
        if (!root.isEmpty())
            score = zip_name_locate(archive.get(), root.toUtf8().constData(), 0);
    }
    if (score < 0)
        score = FirstScoreMember(archive.get(), entries);
    if (score < 0)
        return {{}, QStringLiteral("l'archive ne contient aucune partition MusicXML.")};
    return ReadMember(archive.get(), static_cast<zip_uint64_t>(score));
}

} // namespace

MusicXmlUnpacked MusicXmlDocumentOf(const QByteArray& fileBytes) {
    if (IsZip(fileBytes))
        return ScoreOfArchive(fileBytes);
    // Only a plain document is measured here; for an archive the bound falls on each member, in
    // ReadMember.
    if (fileBytes.size() > kMusicXmlMaxBytes)
        return {{}, kTooLarge};
    return {fileBytes, {}};
}
