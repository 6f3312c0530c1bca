// Reading and writing the system's text files: a plain text carried inside an RTF document.
#pragma once

#include "platform/document_reader.h"

#include <QString>

class FileWriter;

// Replaces the file at `path` by an RTF document whose plain text is `text`; the previous file stays
// untouched when this fails. Gives the empty text on success, otherwise why it failed.
QString WriteDocumentText(FileWriter& writer, const QString& path, const QString& text);
