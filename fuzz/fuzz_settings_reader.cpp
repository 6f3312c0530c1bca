// Fuzz target: the settings reader on any bytes, for every one of the settings, and the settings text
// written from the values read, which must read back the same.
#include "core/errors.h"
#include "core/score.h"
#include "core/settings_source.h"
#include "files/settings_file.h"
#include "fuzz/fuzz_services.h"
#include "platform/rich_text.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilentPrompts prompts;
    ErrorReporter errors(prompts);
    const QString text =
        ReadRichText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    QStringList values;
    for (int index = 0; index <= kSettingCount; ++index)
        values << SettingFromText(text, index, errors).ToText();
    // Values without separators of their own write a settings text that gives them back.
    if (values.join(QString()).contains(QChar(kFieldSeparator)))
        return 0;
    const QString written = SettingsText(values);
    for (int index = 0; index <= kSettingCount; ++index)
        if (SettingFromText(written, index, errors).ToText() != values[index])
            __builtin_trap();
    return 0;
}
