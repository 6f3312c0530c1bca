// The default printer and the PDF fallback.
#include "platform/qt/qt_printer.h"

#include <QPrinterInfo>

QtPrinter::QtPrinter(const QString& name)
    : printer_(QPrinterInfo::printerInfo(name), QPrinter::HighResolution) {
    printer_.setFullPage(true);
    printer_.setDocName(QStringLiteral("Brisalto"));
}

bool QtPrinter::Finish() {
    if (printer_.printerState() == QPrinter::Error) {
        SetError(QStringLiteral("l'imprimante a refusé le document"));
        return false;
    }
    return true;
}

PageSize QtPrinterService::DefaultPageSize() const {
    if (DefaultPrinterName().isEmpty()) {
        return kPdfPageSize;
    }
    QtPrinter printer(DefaultPrinterName());
    return PageSize{printer.PageWidth(), printer.PageHeight()};
}

QString QtPrinterService::DefaultPrinterName() const {
    const QString name = QPrinterInfo::defaultPrinterName();
    if (!name.isEmpty()) {
        return name;
    }
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    return installed.isEmpty() ? QString() : installed.first();
}

std::unique_ptr<Printer> QtPrinterService::OpenPrinter() {
    return std::make_unique<QtPrinter>(DefaultPrinterName());
}

std::unique_ptr<Printer> QtPrinterService::OpenPdfFile(const QString& path) {
    return std::make_unique<PdfPrinter>(path, writer_);
}
