// Confirming, choosing the destination and printing.
#include "output/print_commands.h"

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

QString SuggestedPdfName(const OutputScope& scope) {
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

void PrintDocument(OutputScope& scope, PrinterService& printers, int copies) {
    QString pdfPath;
    std::unique_ptr<Printer> printer;
    if (printers.DefaultPrinterName().isEmpty()) {
        pdfPath = scope.fileDialogs.AskSaveFile({QStringLiteral("Enregistrer au format PDF"),
                                                 SuggestedPdfName(scope),
                                                 QStringLiteral("Document PDF (*.pdf)|*.pdf"), QString()});
        if (pdfPath.isEmpty()) {
            return;
        }
        printer = printers.OpenPdfFile(pdfPath);
    } else {
        printer = printers.OpenPrinter();
    }
    if (!printer) {
        return;
    }
    if (!PrintScore(scope, copies, *printer, false, 10)) {
        if (!pdfPath.isEmpty()) {
            scope.errors.ReportError(3, kSource, printer->ErrorString(), pdfPath);
        } else {
            scope.prompts.Ask(kTitle,
                              QStringLiteral("Impossible d'imprimer le document : ") + printer->ErrorString(),
                              PromptButtons::Ok, PromptIcon::Error);
        }
        return;
    }
    if (!pdfPath.isEmpty()) {
        scope.prompts.Ask(
            kTitle,
            QStringLiteral("Aucune imprimante n'est installée : le document a été enregistré dans "
                           "le fichier ") +
                pdfPath + QStringLiteral("."),
            PromptButtons::Ok, PromptIcon::Information);
    }
}
