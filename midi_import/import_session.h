// What the import dialog works on: the file chosen, read and parsed (its bytes are not kept), the entries
// listed, and the preview and import of the entry chosen.
#pragma once

#include "midi_import/smf_reader.h"
#include "midi_import/track_import.h"
#include "midi_import/track_listing.h"

#include <QString>
#include <cstdint>
#include <vector>

class ErrorReporter;
class FileWriter;
struct MidiImportScope;
struct MidiState;
struct ScoreState;

class MidiImportSession {
public:
    // Reads the file; false (nothing listed, Error() says why) when it cannot be imported.
    bool Open(const QString& path);

    const QString& Path() const { return path_; }
    const QString& Error() const { return error_; }
    // The name shown in lblFichier: the name of the first track, or the file's name without its folder.
    const QString& Label() const { return label_; }
    const std::vector<ImportEntry>& Entries() const { return entries_; }
    const SmfFile& File() const { return file_; }
    // The lines of the list.
    std::vector<QString> Listed() const;

    // Writes the preview of list entry `entry` (from 1) to `previewPath`; 0, or -1 (reported or no note).
    int16_t Preview(int entry, MidiState& midi, ScoreState& score, ErrorReporter& errors, FileWriter& writer,
                    const QString& previewPath) const;
    // Imports list entry `entry` (from 1) into the score, record 0 named `name`.
    ImportedTrack Import(int entry, MidiImportScope& scope, const QString& name) const;

private:
    QString path_;
    QString error_;
    SmfFile file_;
    QString label_;
    std::vector<ImportEntry> entries_;
};
