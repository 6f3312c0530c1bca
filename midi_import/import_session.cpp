// The import dialog's file and what it does with its entries.
#include "midi_import/import_session.h"

#include "midi_import/midi_file_read.h"
#include "midi_import/store_import.h"
#include "midi_import/track_preview.h"

#include <QFileInfo>

bool MidiImportSession::Open(const QString& path) {
    MidiFileRead read = ReadMidiFile(path);
    entries_.clear();
    label_.clear();
    if (!read.ok) {
        path_.clear();
        file_ = SmfFile();
        error_ = read.error;
        return false;
    }
    path_ = path;
    error_.clear();
    file_ = std::move(read.file);
    label_ = FileLabel(file_, QFileInfo(path_).fileName());
    entries_ = ListEntries(file_);
    return true;
}

std::vector<QString> MidiImportSession::Listed() const {
    std::vector<QString> lines;
    for (const ImportEntry& entry : entries_) {
        lines.push_back(EntryText(entry));
    }
    return lines;
}

int16_t MidiImportSession::Preview(int entry, MidiState& midi, ScoreState& score, ErrorReporter& errors,
                                   FileWriter& writer, const QString& previewPath) const {
    if (entry < 1 || static_cast<size_t>(entry) > entries_.size()) {
        return -1;
    }
    return PreviewTrack(midi, score, errors, writer, file_, entries_[static_cast<size_t>(entry - 1)],
                        previewPath);
}

ImportedTrack MidiImportSession::Import(int entry, MidiImportScope& scope, const QString& name) const {
    if (entry < 1 || static_cast<size_t>(entry) > entries_.size()) {
        return {};
    }
    const ImportedTrack track = ImportTrack(file_, entries_[static_cast<size_t>(entry - 1)], kImportCapacity);
    StoreImportedTrack(scope, track, name);
    return track;
}
