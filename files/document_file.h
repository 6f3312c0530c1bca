// Reading and writing the system's text files: a plain text carried inside an RTF document.
#pragma once

#include <QString>

class FileWriter;

struct DocumentRead {
    bool ok = false;
    QString text;  // the document's plain text
    QString error; // why the file could not be read
};

// The plain text of the document at `path`.
DocumentRead ReadDocumentText(const QString& path);
// Replaces the file at `path` by an RTF document whose plain text is `text`; the previous file stays
// untouched when this fails. Gives the empty text on success, otherwise why it failed.
QString WriteDocumentText(FileWriter& writer, const QString& path, const QString& text);
