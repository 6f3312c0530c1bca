// The tuning file: 150 values, each followed by "¤", carried as the plain text of an RTF document.
#pragma once

#include "brisforge/tuning_table.h"

#include <QByteArray>
#include <QString>

class FileWriter;

namespace brisforge {

// The file's plain text: hole 1..25, within it note 1..6, each value in decimal followed by "¤".
QString TuningText(const TuningValues& table);
// Reads the 150 fields of `text` into `table` in file order; text after field 150 is ignored. False when
// the text ends before field 150 is closed or a field is not a number; the fields before the faulty one
// are then already in the table.
bool ParseTuningText(const QString& text, TuningValues& table);

// The whole RTF document written for `table`.
QByteArray TuningDocument(const TuningValues& table);
// Reads the document at `path` into `table`; false when it cannot be read (not a regular file, larger than
// any document) or its text is faulty.
bool ReadTuningFile(const QString& path, TuningValues& table);
// Replaces the file at `path` by the document of `table`; a failed write leaves the old file whole.
bool WriteTuningFile(FileWriter& writer, const QString& path, const TuningValues& table);

} // namespace brisforge
