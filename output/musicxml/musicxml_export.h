// Writing the score as a MusicXML file: plain (.musicxml, .xml) or compressed (.mxl), replaced whole.
#pragma once

#include "output/musicxml/musicxml_writer.h"

#include <QString>
#include <QStringList>

class FileWriter;

// Whether `path` names a compressed file (.mxl, in any case).
bool IsCompressedMusicXml(const QString& path);

// The file's bytes: the document, or its archive for a compressed path; empty with `error` set on failure.
QByteArray MusicXmlFileBytes(const QString& path, const MusicXmlDocument& document, QString& error);

// Writes the file at `path` through `writer`, so that a failed write leaves the previous file; the empty
// text on success, else why it failed. `skipped` gets the events that could not be written.
QString ExportMusicXml(FileWriter& writer, const QString& path, const MusicXmlSource& source,
                       QStringList& skipped);
