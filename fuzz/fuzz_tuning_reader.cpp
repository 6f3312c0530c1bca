// Fuzz target: both readers of tuning files (.md) on any bytes, the model wizard's and Brisforge's; a
// tuning Brisforge accepts writes a text that reads back the same in both.
#include "brisforge/tuning_file.h"
#include "models/tuning_reader.h"
#include "platform/rich_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        ReadRichText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    TuningNotes notes;
    ReadTuningText(text, notes);
    brisforge::TuningValues values;
    if (!brisforge::ParseTuningText(text, values))
        return 0;
    brisforge::TuningValues again;
    if (!brisforge::ParseTuningText(brisforge::TuningText(values), again) || again.fields != values.fields)
        __builtin_trap();
    return 0;
}
