// Fuzz target: the MusicXML import on any bytes, plain documents and .mxl archives: every staff listed is
// imported within the score's capacity, and every record it writes is a whole event record.
#include "core/event_record.h"
#include "core/score.h"
#include "midi_import/musicxml/musicxml_import.h"
#include "midi_import/store_import.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const MusicXmlFile file =
        ReadMusicXmlBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!file.ok)
        return 0;
    for (size_t e = 0; e < file.entries.size() && e < 4; ++e) {
        const MusicXmlTrack track = ImportMusicXmlEntry(file.score, file.entries[e], kImportCapacity, nullptr);
        if (static_cast<int>(track.track.records.size()) > kImportCapacity)
            __builtin_trap();
        for (const QString& record : track.track.records) {
            const EventFields fields = ReadEventRecord(record);
            if (fields.FieldCount < kEventFieldCount || fields.Kind < 0 || fields.Kind > 5)
                __builtin_trap();
            if (!fields.Rest && (fields.Position < 1 || fields.Position > 18))
                __builtin_trap();
        }
    }
    return 0;
}
