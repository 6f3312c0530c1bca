// Feeds any bytes to the MIDI import: the scan for tracks and names, the import of the channel given by
// the first byte and the preview's events. Nothing may read past the buffer or run on for ever, and the
// import keeps to its limit and its record form.
#include "core/score.h"
#include "midi_import/midi_scan.h"
#include "midi_import/track_import.h"
#include "midi_import/track_preview.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int channel = size > 0 ? data[0] & 0x0F : 0;
    const MidiScan scan = ScanMidiFile(bytes);
    if (scan.MidiFileSize != static_cast<int64_t>(size) || ListedTracks(scan).empty()) {
        __builtin_trap();
    }
    const ImportedTrack track = ImportTrack(bytes, channel);
    if (track.records.size() > kLastImportedNoteRecord) {
        __builtin_trap();
    }
    for (const QString& record : track.records) {
        if (record.count(QChar(kFieldSeparator)) != 26) {
            __builtin_trap();
        }
    }
    (void)PreviewTrackEvents(bytes, channel);
    return 0;
}
