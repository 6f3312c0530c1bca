// Fuzz target: the harmonica model reader (.hm2) on any bytes; a model it accepts writes a model text that
// reads back as the same model.
#include "models/model.h"
#include "models/model_state.h"
#include "platform/rich_text.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text =
        ReadRichText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    ModelState model;
    if (!ReadModelText(model, text))
        return 0;
    // Cells holding a separator cannot be written back as they are; the others must round-trip.
    for (const auto& field : model.ModelTable)
        for (const auto& row : field)
            for (const QString& cell : row)
                if (cell.contains(QChar(u'\u00A4')) || cell.contains(QChar(u'\u00A7')))
                    return 0;
    ModelState again;
    if (!ReadModelText(again, ModelFileText(model)) || again.ModelTable != model.ModelTable ||
        again.ModelName != model.ModelName || again.ModelKey != model.ModelKey)
        __builtin_trap();
    return 0;
}
