// Loading and saving the print configuration.
#include "output/printer_settings.h"

#include "core/loose_value.h"
#include "core/settings_source.h"

const QStringList& QualityEntries() {
    static const QStringList entries{QStringLiteral("Broullion"), QStringLiteral("Basse résolution"),
                                     QStringLiteral("Résolution moyenne"),
                                     QStringLiteral("Haute résolution")};
    return entries;
}

QString QualityEntry(int quality) {
    if (quality >= -4 && quality <= -1) {
        return QualityEntries()[-quality - 1];
    }
    return QualityEntries()[2];
}

int QualityOfEntry(const QString& text) {
    const qsizetype index = QualityEntries().indexOf(text);
    return index < 0 ? -3 : -int(index) - 1;
}

PrinterDialogValues LoadPrinterDialog(SettingsSource& settings) {
    PrinterDialogValues values;
    values.top = settings.ExtractParamètre(PrintTopMargin).ToText();
    values.bottom = settings.ExtractParamètre(PrintBottomMargin).ToText();
    values.left = settings.ExtractParamètre(PrintLeftMargin).ToText();
    values.right = settings.ExtractParamètre(PrintRightMargin).ToText();
    values.quality = QualityEntry(settings.ExtractParamètre(PrintQuality).ToInt().value_or(0));
    const auto on = [&settings](int index) {
        const LooseValue value = settings.ExtractParamètre(index);
        return value.IsText() && value.ToText() == QStringLiteral("Vrai");
    };
    const LooseValue printer = settings.ExtractParamètre(PrinterChoice);
    values.printer = printer.IsText() ? printer.ToText() : QString();
    values.title = on(PrintFooterTitle);
    values.author = on(PrintFooterAuthor);
    values.page = on(PrintFooterPage);
    return values;
}

void SavePrinterDialog(SettingsSource& settings, const PrinterDialogValues& values) {
    settings.ChangeParamètre(PrintQuality, QString::number(QualityOfEntry(values.quality)));
    settings.ChangeParamètre(PrintTopMargin, values.top);
    settings.ChangeParamètre(PrintBottomMargin, values.bottom);
    settings.ChangeParamètre(PrintLeftMargin, values.left);
    settings.ChangeParamètre(PrintRightMargin, values.right);
    const auto word = [](bool on) { return on ? QStringLiteral("Vrai") : QStringLiteral("Faux"); };
    settings.ChangeParamètre(PrintFooterTitle, word(values.title));
    settings.ChangeParamètre(PrintFooterAuthor, word(values.author));
    settings.ChangeParamètre(PrintFooterPage, word(values.page));
    if (!values.printer.isEmpty()) {
        settings.ChangeParamètre(PrinterChoice, values.printer);
    }
}

std::optional<int> CopiesOf(const QString& text) {
    bool ok = false;
    const int copies = text.trimmed().toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return copies;
}
