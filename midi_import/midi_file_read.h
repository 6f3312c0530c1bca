// A MIDI file read from the disk for the import, bounded: what the editor's dialog and the converter refuse,
// with the same words.
#pragma once

#include "midi_import/smf_reader.h"

#include <QString>
#include <QtGlobal>

// No MIDI file of music comes near this; a larger file would only take the memory.
constexpr qint64 kLargestMidiBytes = qint64(16) << 20;

// Why the file at `path` cannot be read for the import before it is opened (not a regular file, larger
// than kLargestMidiBytes), or the empty text.
QString MidiFileProblem(const QString& path);

struct MidiFileRead {
    bool ok = false;
    SmfFile file;
    QString error; // why nothing can be imported
};

// Reads and parses the file; the bytes are not kept.
MidiFileRead ReadMidiFile(const QString& path);

// What to say of a file whose tracks hold no note (damaged or not).
QString NoNoteMessage(const QString& path, const SmfFile& file);
