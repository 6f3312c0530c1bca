// The options dialog's steps: its controls filled from the settings, "Valeurs par défaut", the font and
// colour choices, and "Valider" applying what they hold.
#include "files/options.h"

#include "core/arithmetic.h"
#include "core/hints.h"
#include "core/loose_value.h"

#include <limits>

namespace {

const QString kSource = QStringLiteral("Brisalto");
const QString kLineHeightMessage =
    QStringLiteral("La hauteur d'une ligne doit ètre un entier compris entre 2000 et 5000.");
const QString kDefaultLineHeight = QStringLiteral("2300");

// The settings of colour boxes 0..7.
constexpr std::array<int, 8> kColourSettings{TitleColor,
                                             AuthorColor,
                                             HarmoColor,
                                             TabDigitColorSetting,
                                             TabArrowColorSetting,
                                             EffectColorSetting,
                                             ChordTextColorSetting,
                                             BarNumberColorSetting};
// The size a confirmed font choice gives each group.
const std::array<QString, 3> kChosenSizes{QStringLiteral("18"), QStringLiteral("16"), QStringLiteral("12")};

QString Text(OptionsScope& scope, int index) {
    return scope.settings.ExtractParamètre(index).ToText();
}

// Colours do not fit 16 bits; a value that is no colour reads as black.
int32_t Colour(OptionsScope& scope, int index) {
    bool ok = false;
    const qlonglong value = Text(scope, index).trimmed().toLongLong(&ok);
    if (!ok || value < 0 || value > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(value);
}

void ReadBack(OptionsScope& scope, int index, int16_t& target) {
    if (const std::optional<int16_t> value = scope.settings.ExtractParamètre(index).ToInt())
        target = *value;
}

void RecomputeInstrumentCode(QString& code, const QString& instrument) {
    const QString computed = InstrumentCode(instrument);
    if (!computed.isEmpty())
        code = computed;
}

void ApplyToGlobals(OptionsScope& scope, const OptionsBoxes& boxes, int16_t lineHeight) {
    const OptionsGlobals& g = scope.globals;
    g.ShowBarNumbers = boxes.ShowBarNumbers;
    g.TabDigitColor = boxes.Colour[3];
    g.TabArrowColor = boxes.Colour[4];
    g.EffectColor = boxes.Colour[5];
    g.ChordTextColor = boxes.Colour[6];
    g.BarNumberColor = boxes.Colour[7];
    ReadBack(scope, LeftMarginSetting, g.LeftMargin);
    ReadBack(scope, RightMarginSetting, g.RightMargin);
    ReadBack(scope, TopMarginSetting, g.TopMargin);
    ReadBack(scope, BottomMarginSetting, g.BottomMargin);
    g.LineHeight = lineHeight;
    g.NotationType = boxes.NotationType;
    g.RepaintOnChange = boxes.RepaintOnChange ? 1 : 0;
    RecomputeInstrumentCode(g.MainInstrumentCode, boxes.MainInstrument);
    RecomputeInstrumentCode(g.AccInstrumentCode, boxes.AccInstrument);
}

} // namespace

const QStringList& FontSizeChoices() {
    static const QStringList sizes{QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"),
                                   QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
                                   QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24")};
    return sizes;
}

OptionsBoxes OptionsOpened(OptionsScope& scope) {
    scope.core.EditFocus = false;
    OptionsBoxes boxes;
    for (int group = TitleGroup; group <= HarmoGroup; ++group) {
        boxes.FontName[group] = Text(scope, TitleFont + 3 * group);
        boxes.FontSize[group] = Text(scope, TitleSize + 3 * group);
    }
    for (size_t box = 0; box < kColourSettings.size(); ++box)
        boxes.Colour[box] = Colour(scope, kColourSettings[box]);
    boxes.LeftMargin = Text(scope, LeftMarginSetting);
    boxes.RightMargin = Text(scope, RightMarginSetting);
    boxes.TopMargin = Text(scope, TopMarginSetting);
    boxes.BottomMargin = Text(scope, BottomMarginSetting);
    boxes.BeatWidth = Text(scope, DefaultBeatWidth);
    boxes.LineHeight = Text(scope, LineHeightSetting);
    boxes.MainInstrument = Text(scope, MainInstrument);
    boxes.MainVolume = VolumePosition(Text(scope, MainVolume));
    boxes.AccInstrument = Text(scope, AccInstrument);
    boxes.AccVolume = VolumePosition(Text(scope, AccVolume));
    boxes.ShowBarNumbers = scope.settings.ExtractParamètre(ShowBarNumbersSetting).ToBool().value_or(false);
    boxes.RepaintOnChange = scope.globals.RepaintOnChange == 1;
    boxes.NotationType = scope.globals.NotationType == 2 ? 2 : 1;
    return boxes;
}

void RestoreDefaultValues(OptionsBoxes& boxes) {
    boxes.LeftMargin = QStringLiteral("300");
    boxes.RightMargin = QStringLiteral("550");
    boxes.TopMargin = QStringLiteral("0");
    boxes.BottomMargin = QStringLiteral("0");
    boxes.LineHeight = kDefaultLineHeight;
    boxes.BeatWidth = QStringLiteral("150");
}

std::optional<int16_t> LineHeightOf(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < kLineHeightMin || value > kLineHeightMax)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

QString VolumeCode(int position) {
    return QString::number(position * 5, 16).toUpper().rightJustified(2, QLatin1Char('0')).right(2);
}

int VolumePosition(const QString& code) {
    return HexToByte(code) / 5;
}

std::optional<int16_t> CheckLineHeight(OptionsScope& scope, OptionsBoxes& boxes) {
    const std::optional<int16_t> lineHeight = LineHeightOf(boxes.LineHeight);
    if (!lineHeight) {
        scope.prompts.Ask(kSource, kLineHeightMessage, PromptButtons::Ok, PromptIcon::Error);
        boxes.LineHeight = kDefaultLineHeight;
    }
    return lineHeight;
}

void ApplyOptions(OptionsScope& scope, const OptionsBoxes& boxes, int16_t lineHeight) {
    const OptionsGlobals& g = scope.globals;
    g.AccVolumeCode = VolumeCode(boxes.AccVolume);
    g.MainVolumeCode = VolumeCode(boxes.MainVolume);
    ChangeAllParamètres(scope, boxes);
    ApplyToGlobals(scope, boxes, lineHeight);
}

bool ValiderOptions(OptionsScope& scope, OptionsBoxes& boxes) {
    const std::optional<int16_t> lineHeight = CheckLineHeight(scope, boxes);
    if (!lineHeight)
        return false;
    ApplyOptions(scope, boxes, *lineHeight);
    return true;
}

void OptionsValidated(OptionsScope& scope) {
    scope.core.EditFocus = true;
    // Before a score is open the view shows nothing, the edit box neither.
    if (scope.core.ScoreLoaded)
        scope.cursor.SelectNote(scope.score.CurrentNote, true);
    scope.view.RedrawScore();
}

void OptionsCancelled(OptionsScope& scope) {
    scope.core.EditFocus = true;
    scope.view.RedrawScore();
}

void ModifierFont(OptionsScope& scope, OptionsBoxes& boxes, FontGroup group) {
    FontDialogValues values;
    values.FontDialogColor = boxes.Colour[group];
    const FontDialogOutcome outcome = scope.choosers.ChooseFontDialog(values);
    if (outcome.kind == FontDialogOutcome::Failed) {
        scope.errors.ReportError(29, outcome.source.isEmpty() ? kSource : outcome.source,
                                 outcome.description);
        return;
    }
    if (outcome.kind != FontDialogOutcome::Confirmed)
        return;
    boxes.FontName[group] = values.FontDialogResultName;
    boxes.Colour[group] = values.FontDialogResultColor;
    boxes.FontSize[group] = kChosenSizes[group];
}

bool ChooseBoxColour(OptionsScope& scope, OptionsBoxes& boxes, int box) {
    if (box < 0 || box >= static_cast<int>(boxes.Colour.size()))
        return false;
    const std::optional<int32_t> chosen = scope.choosers.ChooseColour(boxes.Colour[box]);
    if (!chosen)
        return false;
    boxes.Colour[box] = *chosen;
    return true;
}
