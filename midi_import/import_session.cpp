// The import dialog's file and what it does with its tracks.
#include "midi_import/import_session.h"

#include "midi_import/store_import.h"
#include "midi_import/track_import.h"
#include "midi_import/track_preview.h"

#include <QFile>
#include <QFileInfo>

bool MidiImportSession::Open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Take(QString(), QByteArray());
        return false;
    }
    Take(path, file.readAll());
    return true;
}

void MidiImportSession::Take(const QString& path, QByteArray bytes) {
    path_ = path;
    bytes_ = std::move(bytes);
    if (path_.isEmpty()) {
        label_.clear();
        listed_.clear();
        return;
    }
    const MidiScan scan = ScanMidiFile(bytes_);
    label_ = FileLabel(scan, QFileInfo(path_).fileName());
    listed_ = ListedTracks(scan);
}

int16_t MidiImportSession::Preview(int entry, MidiState& midi, ScoreState& score, ErrorReporter& errors,
                                   FileWriter& writer, const QString& previewPath) const {
    return PreviewTrack(midi, score, errors, writer, bytes_, ChannelOfEntry(entry), previewPath);
}

int MidiImportSession::Import(int entry, MidiImportScope& scope, const QString& name) const {
    return StoreImportedTrack(scope, ImportTrack(bytes_, ChannelOfEntry(entry)), name);
}
