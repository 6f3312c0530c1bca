// The creation wizard's reading of tuning files (".md").
#include "models/tuning_reader.h"

#include "core/loose_value.h"
#include "files/document_file.h"

namespace {

const QChar kFieldEnd(0x00A4); // "¤"

} // namespace

bool ReadTuningText(const QString& text, TuningNotes& table) {
    qsizetype start = 0;
    for (int hole = 1; hole <= kTuningHoleCount; ++hole) {
        for (int note = 1; note <= kTuningNotesPerHole; ++note) {
            const qsizetype end = text.indexOf(kFieldEnd, start);
            if (end < 0)
                return false;
            const std::optional<int16_t> value = TextToInt(text.mid(start, end - start));
            if (!value)
                return false;
            table.Set(hole, note, *value);
            start = end + 1;
        }
    }
    return true;
}

bool LoadTuning(const QString& path, TuningNotes& table) {
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok)
        return false;
    return ReadTuningText(read.text, table);
}
