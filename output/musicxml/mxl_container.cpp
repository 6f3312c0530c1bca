// Building the .mxl archive in memory with libzip.
#include "output/musicxml/mxl_container.h"

#include <zip.h>

#include <memory>

namespace {

// The container's first entry is the uncompressed "mimetype" that MusicXML 3.0 and later expect.
const QByteArray kMimeType = QByteArrayLiteral("application/vnd.recordare.musicxml");

QByteArray ContainerXml() {
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<container>\n"
                             "  <rootfiles>\n"
                             "    <rootfile full-path=\"") +
           kMxlScoreName.toUtf8() +
           QByteArrayLiteral("\" media-type=\"application/vnd.recordare.musicxml+xml\"/>\n"
                             "  </rootfiles>\n"
                             "</container>\n");
}

QString ZipError(zip_error_t* error) {
    return QString::fromUtf8(zip_error_strerror(error));
}

struct SourceCloser {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// Adds `bytes` as `name`, deflated or stored; libzip copies nothing until the archive is closed, so
// `bytes` must live until then.
bool AddEntry(zip_t* archive, const char* name, const QByteArray& bytes, bool deflate, QString& error) {
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* source =
        zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &zerror);
    if (source == nullptr) {
        error = ZipError(&zerror);
        zip_error_fini(&zerror);
        return false;
    }
    const zip_int64_t index = zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        error = QString::fromUtf8(zip_strerror(archive));
        zip_source_free(source);
        return false;
    }
    // The fastest level: a score's text repeats itself so much that it still shrinks twentyfold.
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, deflate ? 1 : 0);
    return true;
}

} // namespace

std::optional<QByteArray> MxlArchive(const QByteArray& document, QString& error) {
    zip_error_t zerror;
    zip_error_init(&zerror);
    // The archive is written into this buffer source, kept alive past the archive's close.
    std::unique_ptr<zip_source_t, SourceCloser> buffer(zip_source_buffer_create(nullptr, 0, 0, &zerror));
    if (!buffer) {
        error = ZipError(&zerror);
        zip_error_fini(&zerror);
        return std::nullopt;
    }
    zip_source_keep(buffer.get());
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &zerror);
    if (archive == nullptr) {
        error = ZipError(&zerror);
        zip_error_fini(&zerror);
        return std::nullopt;
    }
    const QByteArray container = ContainerXml();
    const QByteArray name = kMxlScoreName.toUtf8();
    if (!AddEntry(archive, "mimetype", kMimeType, false, error) ||
        !AddEntry(archive, "META-INF/container.xml", container, true, error) ||
        !AddEntry(archive, name.constData(), document, true, error)) {
        zip_discard(archive);
        return std::nullopt;
    }
    if (zip_close(archive) != 0) {
        error = QString::fromUtf8(zip_strerror(archive));
        zip_discard(archive);
        return std::nullopt;
    }
    zip_stat_t stat;
    if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0) {
        error = QString::fromUtf8(zip_error_strerror(zip_source_error(buffer.get())));
        return std::nullopt;
    }
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), stat.size);
    zip_source_close(buffer.get());
    if (read != static_cast<zip_int64_t>(stat.size)) {
        error = QStringLiteral("the archive could not be read back");
        return std::nullopt;
    }
    return bytes;
}
