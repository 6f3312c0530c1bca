// The in-memory settings of the tests.
#include "support/memory_settings.h"

#include <iterator>
#include <utility>

namespace {

bool IsSettingIndex(int index) {
    return index >= 0 && index < kWrittenSettingCount;
}

} // namespace

MemorySettings MemorySettings::WithDefaults() {
    MemorySettings settings;
    const QString arial = QStringLiteral("Arial");
    const QString black = QStringLiteral("0");
    const QString no = QStringLiteral("Faux");
    const std::pair<int, QString> values[] = {
        {TitleFont, arial},
        {TitleSize, QStringLiteral("20")},
        {TitleColor, black},
        {AuthorFont, arial},
        {AuthorSize, QStringLiteral("12")},
        {AuthorColor, black},
        {HarmoFont, arial},
        {HarmoSize, QStringLiteral("10")},
        {HarmoColor, black},
        {LeftMarginSetting, QStringLiteral("300")},
        {RightMarginSetting, QStringLiteral("550")},
        {TopMarginSetting, QStringLiteral("0")},
        {BottomMarginSetting, QStringLiteral("0")},
        {DefaultBeatWidth, QStringLiteral("150")},
        {LineHeightSetting, QStringLiteral("2300")},
        {AutoTabOnSetting, no},
        {AutoNoteOnSetting, no},
        {LastModel, QString()},
        {ModelBuildOnSetting, no},
        {PrintQuality, QStringLiteral("-4")},
        {PrintLeftMargin, QStringLiteral("1000")},
        {PrintRightMargin, QStringLiteral("1000")},
        {PrintTopMargin, QStringLiteral("1000")},
        {PrintBottomMargin, QStringLiteral("1000")},
        {RecentFile1, QString()},
        {RecentFile2, QString()},
        {RecentFile3, QString()},
        {RecentFile4, QString()},
        {MainInstrument, QStringLiteral("23 - HARMONICA")},
        {MainVolume, QStringLiteral("64")},
        {AccInstrument, QStringLiteral("25 - ACOUSTIC GUITAR (STEEL)")},
        {AccVolume, QStringLiteral("50")},
        {PrintFooterTitle, QStringLiteral("Vrai")},
        {PrintFooterAuthor, QStringLiteral("Vrai")},
        {PrintFooterPage, QStringLiteral("Vrai")},
        {FileTypesRegistered, QStringLiteral("OK")},
        {ShowBarNumbersSetting, no},
        {TabDigitColorSetting, black},
        {TabArrowColorSetting, black},
        {EffectColorSetting, black},
        {ChordTextColorSetting, black},
        {BarNumberColorSetting, black},
        {CleanExit, QStringLiteral("OK")},
        {NotationTypeSetting, QStringLiteral("1")},
        {RepaintOnChangeSetting, QStringLiteral("1")},
        {Volume, QStringLiteral("100")},
        {ShowVirtualHarmonica, no},
        {ShowQuickOpen, no},
        {QuickOpenFolder, QString()},
    };
    // The later values (the zoom) stay empty, as in a file written before them.
    static_assert(std::size(values) == kSettingCount);
    for (const auto& [index, value] : values) {
        settings.Set(index, value);
    }
    return settings;
}

LooseValue MemorySettings::ExtractParamètre(int index) {
    ++reads_;
    if (!IsSettingIndex(index)) {
        return LooseValue::Number(0);
    }
    return LooseValue::Text(values_[index]);
}

void MemorySettings::ChangeParamètre(int index, const QString& value) {
    changes_.push_back(index);
    Set(index, value);
}

void MemorySettings::Set(int index, const QString& value) {
    if (IsSettingIndex(index)) {
        values_[index] = value;
    }
}

QString MemorySettings::Value(int index) const {
    return IsSettingIndex(index) ? values_[index] : QString();
}
