// The system's text files: RTF documents read into and written from their plain text.
#include "files/document_file.h"

#include "platform/atomic_file.h"
#include "platform/rich_text.h"

QString WriteDocumentText(FileWriter& writer, const QString& path, const QString& text) {
    const ReplaceResult result = ReplaceFile(writer, path, WriteRichText(text));
    if (result.ok) {
        return QString();
    }
    return result.error.isEmpty() ? QStringLiteral("Unknown error") : result.error;
}
