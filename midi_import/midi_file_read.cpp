// Reading a MIDI file for the import within its bound.
#include "midi_import/midi_file_read.h"

#include "midi_import/import_file.h"

// Applies the MIDI size limit to the general file reader and parses what it returns. A read passes
// two gates, the disk and then the parser's refusal, and `ok` is set only after both.
QString MidiFileProblem(const QString& path) {
    return ImportFileProblem(path, kLargestMidiBytes, QStringLiteral("midi"));
}

MidiFileRead ReadMidiFile(const QString& path) {
    MidiFileRead read;
    const ImportFileBytes bytes = ReadImportFile(path, kLargestMidiBytes, QStringLiteral("midi"));
    if (!bytes.ok) {
        read.error = bytes.error;
        return read;
    }
    read.file = ReadSmf(bytes.bytes);
    // Only a refusal stops the import; `damage` is not tested here and stays in `file` for
    // `NoNoteMessage`.
    if (!read.file.refusal.isEmpty()) {
        // Passing both texts to one arg() call keeps a "%2" inside the path from being replaced.
        read.error = QStringLiteral("Impossible d'importer %1 : %2").arg(path, read.file.refusal);
        return read;
    }
    read.ok = true;
    return read;
}

QString NoNoteMessage(const QString& path, const SmfFile& file) {
    if (file.damage.isEmpty()) {
        return QStringLiteral("Le fichier midi %1 ne contient aucune note.").arg(path);
    }
    return QStringLiteral("Le fichier midi %1 ne contient aucune note lisible : il est endommagé (%2).")
        .arg(path, file.damage);
}
