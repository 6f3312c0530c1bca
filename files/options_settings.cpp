// ChangeAllParamètres: the settings file rewritten whole from the options dialog and the global state.
#include "files/options.h"

#include "core/loose_value.h"
#include "files/settings_file.h"

namespace {

const QString kSource = QStringLiteral("Brisalto");

QString Current(OptionsScope& scope, int index) {
    return scope.settings.ExtractParamètre(index).ToText();
}

void AppendFontGroup(QStringList& values, const OptionsBoxes& boxes, FontGroup group) {
    values << boxes.FontName[group] << boxes.FontSize[group] << QString::number(boxes.Colour[group]);
}

QString WriteFailureMessage(const QString& programFolder) {
    return QStringLiteral("Impossible d'écrire dans") + programFolder +
           QStringLiteral(" . Verifiez que le disque n'est pas plein ou protégé en écriture.");
}

} // namespace

std::optional<QStringList> AllParamètres(OptionsScope& scope, const OptionsBoxes& boxes) {
    const OptionsGlobals& g = scope.globals;
    QStringList values;
    values.reserve(kSettingCount + kOptionsExtraFields);
    AppendFontGroup(values, boxes, TitleGroup);
    AppendFontGroup(values, boxes, AuthorGroup);
    AppendFontGroup(values, boxes, HarmoGroup);
    values << boxes.LeftMargin << boxes.RightMargin << boxes.TopMargin << boxes.BottomMargin
           << boxes.BeatWidth << boxes.LineHeight;
    values << BoolText(g.AutoTabOn) << BoolText(g.AutoNoteOn) << Current(scope, LastModel)
           << BoolText(g.ModelBuildOn);
    for (int index = PrintQuality; index <= RecentFile4; ++index)
        values << Current(scope, index);
    values << boxes.MainInstrument << g.MainVolumeCode << boxes.AccInstrument << g.AccVolumeCode;
    for (int index = PrintFooterTitle; index <= PrintFooterPage; ++index)
        values << Current(scope, index);
    values << QStringLiteral("OK") << BoolText(boxes.ShowBarNumbers);
    for (int box = 3; box < 8; ++box)
        values << QString::number(boxes.Colour[box]);
    // The crash marker keeps "OPEN" while the program runs.
    values << Current(scope, CleanExit);
    values << QString::number(boxes.NotationType == 2 ? 2 : 1)
           << QString::number(boxes.RepaintOnChange ? 1 : 0);
    values << scope.view.VolumeLabel() << BoolText(scope.core.HarmoShown)
           << BoolText(scope.view.QuickOpenVisible()) << scope.view.QuickOpenFolder();
    values << scope.settings.ExtraParamètre(ZoomPercent) << scope.settings.ExtraParamètre(PrinterChoice)
           << scope.settings.ExtraParamètre(HearNotes);
    while (values.size() < kSettingCount + kOptionsExtraFields)
        values << QString();
    // A separator would split the file; a value the reader cannot take back would break that setting.
    for (const QString& value : values)
        if (value.contains(QChar(kFieldSeparator)) || value.size() > kLongestSettingValue)
            return std::nullopt;
    return values;
}

void ChangeAllParamètres(OptionsScope& scope, const OptionsBoxes& boxes) {
    const std::optional<QStringList> values = AllParamètres(scope, boxes);
    if (!values) {
        scope.errors.Beep();
        return;
    }
    QString error;
    if (scope.settings.ReplaceAllParamètres(*values, error))
        return;
    const QString message = WriteFailureMessage(scope.programFolder);
    // The box says where; the journal keeps why.
    scope.errors.ReportError(0, kSource, message + QStringLiteral(" (") + error + QLatin1Char(')'));
    scope.prompts.Ask(kSource, message, PromptButtons::Ok, PromptIcon::None);
}
