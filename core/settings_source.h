// How the logic reads and changes the settings; the settings file of the program folder implements it.
#pragma once

#include "core/loose_value.h"

#include <QString>
#include <QStringList>

// Indexes of the settings, in file order.
enum SettingIndex : int {
    TitleFont = 0,
    TitleSize,
    TitleColor,
    AuthorFont,
    AuthorSize,
    AuthorColor,
    HarmoFont,
    HarmoSize,
    HarmoColor,
    LeftMarginSetting = 9,
    RightMarginSetting,
    TopMarginSetting,
    BottomMarginSetting,
    DefaultBeatWidth = 13,
    LineHeightSetting = 14,
    AutoTabOnSetting,
    AutoNoteOnSetting,
    LastModel,
    ModelBuildOnSetting,
    PrintQuality,
    PrintLeftMargin = 20,
    PrintRightMargin,
    PrintTopMargin,
    PrintBottomMargin,
    RecentFile1 = 24,
    RecentFile2,
    RecentFile3,
    RecentFile4,
    MainInstrument = 28,
    MainVolume,
    AccInstrument,
    AccVolume,
    PrintFooterTitle = 32,
    PrintFooterAuthor,
    PrintFooterPage,
    FileTypesRegistered = 35,
    ShowBarNumbersSetting,
    TabDigitColorSetting,
    TabArrowColorSetting,
    EffectColorSetting,
    ChordTextColorSetting,
    BarNumberColorSetting,
    CleanExit = 42,
    NotationTypeSetting,
    RepaintOnChangeSetting,
    Volume = 45,
    ShowVirtualHarmonica,
    ShowQuickOpen,
    QuickOpenFolder = 48,
    // Values past the 49 that every settings file holds: older files lack them, and a missing one reads
    // as the empty text without a report.
    ZoomPercent = 49, // scale of the score view, 50..400; 100 when missing or unusable
    PrinterChoice,    // the printer chosen in the print configuration; empty: the system's default
    HearNotes,        // "Faux": the note entered or selected is not sounded; anything else sounds it
};
// The values every settings file holds (0..48).
constexpr int kSettingCount = 49;
// The values a single change writes back: those 49 and the later ones.
constexpr int kWrittenSettingCount = 52;

class SettingsSource {
public:
    virtual ~SettingsSource() = default;
    // The value as text; the delivered value when the file is empty (a damaged file, reported); the number
    // 0 after a failure.
    virtual LooseValue ExtractParamètre(int index) = 0;
    // Rewrites the file with that one value changed.
    virtual void ChangeParamètre(int index, const QString& value) = 0;
    // Value `index` past the 49 (a value a later version keeps there), or the empty text when the file
    // holds none; nothing is reported.
    virtual QString ExtraParamètre(int index) {
        (void)index;
        return QString();
    }
    // Replaces the whole file with `fields`, each followed by the field separator. Nothing is reported:
    // false, with the file as it was and `error` saying why, lets the caller tell the user itself.
    virtual bool ReplaceAllParamètres(const QStringList& fields, QString& error) {
        (void)fields;
        error = QStringLiteral("Aucun fichier de paramètres.");
        return false;
    }
};

// No settings file: every read fails (the number 0) and changes go nowhere.
class NoSettings : public SettingsSource {
public:
    LooseValue ExtractParamètre(int) override { return LooseValue::Number(0); }
    void ChangeParamètre(int, const QString&) override {}
};
