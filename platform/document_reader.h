// Reading the system's text files: a regular file of bounded size carrying the plain text of an RTF document.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QFile;

struct DocumentRead {
    bool ok = false;
    QString text;  // the document's plain text
    QString error; // why the file could not be read
};

// The largest document read: a score of 5001 records of 600 characters, each written as an escape of up
// to 12 bytes, with a megabyte more for the markup of other writers. Anything larger is no document of
// the system, and reading it whole could exhaust the memory.
constexpr qint64 kLargestDocumentBytes = qint64(5001) * 600 * 12 + (qint64(1) << 20);

// Why the file at `path` cannot be a document of the system, or the empty text: it must be a regular file
// (a pipe would block the reader for ever, a device never ends) no larger than kLargestDocumentBytes.
// A missing file gives the empty text: opening it says why.
QString DocumentFileProblem(const QString& path);
// At most `limit` + 1 bytes of an open file, in a buffer sized for the file as it is now and grown only
// if the file grows meanwhile.
QByteArray ReadAtMost(QFile& file, qint64 limit);
// The plain text of the document at `path`.
DocumentRead ReadDocumentText(const QString& path);
