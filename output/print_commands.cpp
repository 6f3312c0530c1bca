// Confirming, choosing the destination and printing.
#include "output/print_commands.h"

#include "core/settings_source.h"
#include "output/output_scope.h"
#include "output/print_score.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Brisalto");
const QString kSource = QStringLiteral("Brisalto");

// A file name without the characters file systems refuse.
QString SafeFileName(QString name) {
    for (const QChar c : {u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|'}) {
        name.replace(c, QLatin1Char('_'));
    }
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("Partition") : name;
}

} // namespace

QString SuggestedPdfName(OutputScope& scope) {
    if (!scope.core.CurrentFile.isEmpty()) {
        const QFileInfo file(scope.core.CurrentFile);
        return file.dir().filePath(file.completeBaseName() + QStringLiteral(".pdf"));
    }
    ErrorReporter& errors = scope.errors;
    const QString title = ExtractPropriété(scope.score, 0, errors, scope.settings).ToText();
    return QDir::home().filePath(SafeFileName(title) + QStringLiteral(".pdf"));
}

void MenuImprimer(OutputScope& scope, PrinterService& printers) {
    scope.core.LastAnswer =
        scope.prompts.Ask(kTitle, QStringLiteral("Confirmer l'impression du document en cours ?"),
                          PromptButtons::YesNo, PromptIcon::Question);
    if (scope.core.LastAnswer != AnswerYes) {
        return;
    }
    PrintDocument(scope, printers, 1);
}

QString ChosenPrinter(SettingsSource& settings, const PrinterService& printers) {
    const QStringList installed = printers.PrinterNames();
    const LooseValue chosen = settings.ExtractParamètre(PrinterChoice);
    if (chosen.IsText() && installed.contains(chosen.ToText())) {
        return chosen.ToText();
    }
    const QString byDefault = printers.DefaultPrinterName();
    if (!byDefault.isEmpty() && installed.contains(byDefault)) {
        return byDefault;
    }
    return installed.size() == 1 ? installed.constFirst() : QString();
}

PageSize ChosenPageSize(SettingsSource& settings, const PrinterService& printers) {
    return printers.PageSizeOf(ChosenPrinter(settings, printers));
}

QString JobName(OutputScope& scope) {
    const QString title = ExtractPropriété(scope.score, 0, scope.errors, scope.settings).ToText().trimmed();
    if (!title.isEmpty()) {
        return title;
    }
    const QString file = QFileInfo(scope.core.CurrentFile).completeBaseName();
    return file.isEmpty() ? kTitle : file;
}

namespace {

// Where the document goes: a printer, a PDF file, or nowhere (the user backed out or must choose).
struct Destination {
    std::unique_ptr<Printer> printer;
    QString pdfPath;
};

Destination ChooseDestination(OutputScope& scope, PrinterService& printers) {
    Destination destination;
    if (printers.PrinterNames().isEmpty()) {
        destination.pdfPath = scope.fileDialogs.AskSaveFile(
            {QStringLiteral("Enregistrer au format PDF"), SuggestedPdfName(scope),
             QStringLiteral("Document PDF (*.pdf)|*.pdf"), QString()});
        if (!destination.pdfPath.isEmpty()) {
            destination.printer = printers.OpenPdfFile(destination.pdfPath);
        }
        return destination;
    }
    const QString printer = ChosenPrinter(scope.settings, printers);
    if (printer.isEmpty()) {
        // Sending the job to the first queue of the list would pick one the user never chose.
        scope.prompts.Ask(kTitle,
                          QStringLiteral("Plusieurs imprimantes sont installées et aucune n'est l'imprimante "
                                         "par défaut : choisissez l'imprimante dans « Configuration de "
                                         "l'impression »."),
                          PromptButtons::Ok, PromptIcon::Information);
        scope.host.ShowPrinterConfiguration();
        return destination;
    }
    destination.printer = printers.OpenPrinter(printer, JobName(scope));
    return destination;
}

} // namespace

void PrintDocument(OutputScope& scope, PrinterService& printers, int copies) {
    const Destination destination = ChooseDestination(scope, printers);
    if (!destination.printer) {
        return;
    }
    destination.printer->SetDocumentInfo(
        ExtractPropriété(scope.score, 0, scope.errors, scope.settings).ToText(),
        ExtractPropriété(scope.score, 1, scope.errors, scope.settings).ToText());
    const bool sent = PrintScore(scope, copies, *destination.printer, false, 10);
    const QString& pdfPath = destination.pdfPath;
    if (!sent) {
        scope.host.CloseSendingWindow();
        if (!pdfPath.isEmpty()) {
            scope.errors.ReportError(3, kSource, destination.printer->ErrorString(), pdfPath);
        } else {
            scope.prompts.Ask(kTitle,
                              QStringLiteral("Impossible d'imprimer le document : ") +
                                  destination.printer->ErrorString(),
                              PromptButtons::Ok, PromptIcon::Error);
        }
        return;
    }
    if (!pdfPath.isEmpty()) {
        scope.host.CloseSendingWindow();
        scope.prompts.Ask(
            kTitle,
            QStringLiteral("Aucune imprimante n'est installée : le document a été enregistré dans "
                           "le fichier ") +
                pdfPath + QStringLiteral("."),
            PromptButtons::Ok, PromptIcon::Information);
    }
}
