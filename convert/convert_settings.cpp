// Reading every setting once before anything is drawn or written.
#include "convert/convert_settings.h"

#include "convert/console_services.h"
#include "core/settings_source.h"

namespace {

// The line heights the options dialog offers.
constexpr int kLowestLineHeight = 2000;
constexpr int kHighestLineHeight = 5000;

} // namespace

QString SettingsProblem(SettingsSource& settings, ConsolePrompts& prompts, const QString& path) {
    for (int index = 0; index < kSettingCount; ++index) {
        const qsizetype before = prompts.messages.size();
        settings.ExtractParamètre(index);
        if (prompts.messages.size() > before) {
            // The reader reports a runaway field in the words of its loop.
            const bool runaway = prompts.messages.last().contains(QStringLiteral("boucle sans fin"));
            return QStringLiteral("the settings file %1 is damaged: value %2 is %3; nothing was written")
                .arg(path)
                .arg(index)
                .arg(runaway ? QStringLiteral("longer than 1000 characters") : QStringLiteral("missing"));
        }
    }
    const std::optional<int16_t> lineHeight = settings.ExtractParamètre(LineHeightSetting).ToInt();
    if (!lineHeight || *lineHeight < kLowestLineHeight || *lineHeight > kHighestLineHeight) {
        return QStringLiteral("the settings file %1 is damaged: its line height (setting %2) must be from %3 "
                              "to %4 twips; nothing was written")
            .arg(path)
            .arg(LineHeightSetting)
            .arg(kLowestLineHeight)
            .arg(kHighestLineHeight);
    }
    return QString();
}
