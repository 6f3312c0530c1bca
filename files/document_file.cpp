// The system's text files: RTF documents read into and written from their plain text.
#include "files/document_file.h"

#include "platform/atomic_file.h"
#include "platform/rich_text.h"

#include <QFile>

DocumentRead ReadDocumentText(const QString& path) {
    DocumentRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString();
        return read;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        read.error = file.errorString();
        return read;
    }
    read.text = ReadRichText(bytes);
    read.ok = true;
    return read;
}

QString WriteDocumentText(FileWriter& writer, const QString& path, const QString& text) {
    const ReplaceResult result = ReplaceFile(writer, path, WriteRichText(text));
    if (result.ok) {
        return QString();
    }
    return result.error.isEmpty() ? QStringLiteral("Unknown error") : result.error;
}
