// The settings a fresh installation starts from; tools/make_param writes them as data/Param.rtf.
#include "files/delivered_settings.h"

#include "core/settings_source.h"

namespace {

// Colours as 0x00BBGGRR.
constexpr int kBlack = 0x000000;
constexpr int kGrey = 0x808080;
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr int kGreen = 0x008000;

QString Colour(int bgr) {
    return QString::number(bgr);
}

} // namespace

QStringList DeliveredSettings() {
    QStringList values(kSettingCount);
    values[TitleFont] = QStringLiteral("Arial");
    values[TitleSize] = QStringLiteral("20");
    values[TitleColor] = Colour(kBlack);
    values[AuthorFont] = QStringLiteral("Arial");
    values[AuthorSize] = QStringLiteral("12");
    values[AuthorColor] = Colour(kGrey);
    values[HarmoFont] = QStringLiteral("Arial");
    values[HarmoSize] = QStringLiteral("10");
    values[HarmoColor] = Colour(kBlack);
    values[LeftMarginSetting] = QStringLiteral("300");
    values[RightMarginSetting] = QStringLiteral("550");
    values[TopMarginSetting] = QStringLiteral("0");
    values[BottomMarginSetting] = QStringLiteral("0");
    values[DefaultBeatWidth] = QStringLiteral("150");
    values[LineHeightSetting] = QStringLiteral("2300");
    values[AutoTabOnSetting] = QStringLiteral("Faux");
    values[AutoNoteOnSetting] = QStringLiteral("Faux");
    // LastModel stays empty: no model has been opened yet.
    values[ModelBuildOnSetting] = QStringLiteral("Faux");
    values[PrintQuality] = QStringLiteral("-4");
    values[PrintLeftMargin] = QStringLiteral("1000");
    values[PrintRightMargin] = QStringLiteral("1000");
    values[PrintTopMargin] = QStringLiteral("1000");
    values[PrintBottomMargin] = QStringLiteral("1000");
    // RecentFile1..4 stay empty.
    values[MainInstrument] = QStringLiteral("23 - HARMONICA");
    values[MainVolume] = QStringLiteral("64");
    values[AccInstrument] = QStringLiteral("01 - Piano Acoustique 1");
    values[AccVolume] = QStringLiteral("50");
    values[PrintFooterTitle] = QStringLiteral("Vrai");
    values[PrintFooterAuthor] = QStringLiteral("Vrai");
    values[PrintFooterPage] = QStringLiteral("Vrai");
    // FileTypesRegistered stays empty so that the first start registers the file types.
    values[ShowBarNumbersSetting] = QStringLiteral("Vrai");
    values[TabDigitColorSetting] = Colour(kBlack);
    values[TabArrowColorSetting] = Colour(kRed);
    values[EffectColorSetting] = Colour(kBlue);
    values[ChordTextColorSetting] = Colour(kGreen);
    values[BarNumberColorSetting] = Colour(kGrey);
    values[CleanExit] = QStringLiteral("OK");
    values[NotationTypeSetting] = QStringLiteral("1");
    values[RepaintOnChangeSetting] = QStringLiteral("1");
    values[Volume] = QStringLiteral("100");
    values[ShowVirtualHarmonica] = QStringLiteral("Faux");
    values[ShowQuickOpen] = QStringLiteral("Faux");
    // QuickOpenFolder stays empty.
    return values;
}
