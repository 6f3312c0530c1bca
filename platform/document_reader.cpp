// Reading the system's text files: regular files only, never more than the largest document.
#include "platform/document_reader.h"

#include "platform/rich_text.h"

#include <QFile>
#include <algorithm>
#include <sys/stat.h>

// Asking QIODevice for the limit would allocate the limit on every read, and the settings are read for
// every value.
QByteArray ReadAtMost(QFile& file, qint64 limit) {
    QByteArray bytes(qsizetype(std::min(file.size(), limit) + 1), Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        const qint64 got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got <= 0) {
            break;
        }
        filled += got;
        if (filled == bytes.size()) {
            if (filled > limit) {
                break;
            }
            bytes.resize(qsizetype(std::min(filled * 2, limit + 1)));
        }
    }
    bytes.resize(qsizetype(filled));
    return bytes;
}

QString DocumentFileProblem(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return QString();
    }
    if (!S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? QStringLiteral("Is a folder, not a file")
                                     : QStringLiteral("Not a regular file");
    }
    if (info.st_size > kLargestDocumentBytes) {
        return QStringLiteral("File larger than any document (%1 bytes)").arg(qint64(info.st_size));
    }
    return QString();
}

DocumentRead ReadDocumentText(const QString& path) {
    DocumentRead read;
    read.error = DocumentFileProblem(path);
    if (!read.error.isEmpty()) {
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString();
        return read;
    }
    // The file may have grown since it was looked at.
    const QByteArray bytes = ReadAtMost(file, kLargestDocumentBytes);
    if (bytes.size() > kLargestDocumentBytes) {
        read.error = QStringLiteral("File larger than any document");
        return read;
    }
    if (file.error() != QFileDevice::NoError) {
        read.error = file.errorString();
        return read;
    }
    read.text = ReadRichText(bytes);
    read.ok = true;
    return read;
}
