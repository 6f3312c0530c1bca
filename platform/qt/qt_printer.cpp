// The default printer and the PDF fallback.
#include "platform/qt/qt_printer.h"

#include <QPrinterInfo>

QtPrinter::QtPrinter() : printer_(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution) {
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
    QtPrinter printer;
    return PageSize{printer.PageWidth(), printer.PageHeight()};
}

QString QtPrinterService::DefaultPrinterName() const {
    return QPrinterInfo::defaultPrinterName();
}

std::unique_ptr<Printer> QtPrinterService::OpenPrinter() {
    return std::make_unique<QtPrinter>();
}

std::unique_ptr<Printer> QtPrinterService::OpenPdfFile(const QString& path) {
    return std::make_unique<PdfPrinter>(path, writer_);
}
