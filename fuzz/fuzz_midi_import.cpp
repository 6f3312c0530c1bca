// Feeds any bytes to the MIDI import: the file read as it is structured, its entries listed, each entry
// imported and previewed. Nothing may read past the buffer or run on for ever, and the import keeps to its
// capacity and its record form.
#include "core/score.h"
#include "midi_import/smf_reader.h"
#include "midi_import/track_import.h"
#include "midi_import/track_listing.h"
#include "midi_import/track_preview.h"

#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

namespace {

// A small score, so that a hostile file fills it quickly.
constexpr int kCapacity = 400;
constexpr size_t kEntriesTried = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SmfFile file = ReadSmf(bytes);
    const std::vector<ImportEntry> entries = ListEntries(file);
    for (size_t e = 0; e < entries.size() && e < kEntriesTried; ++e) {
        const ImportedTrack track = ImportTrack(file, entries[e], kCapacity);
        if (track.records.size() > static_cast<size_t>(kCapacity)) {
            __builtin_trap();
        }
        for (const QString& record : track.records) {
            if (record.count(QChar(kFieldSeparator)) != 26) {
                __builtin_trap();
            }
        }
        (void)ImportSummary(track);
        (void)PreviewTrackEvents(file, entries[e], kCapacity);
    }
    return 0;
}
