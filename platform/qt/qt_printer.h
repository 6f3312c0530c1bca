// The system's printers through Qt PrintSupport: the default CUPS printer, or a PDF file where none is
// installed.
#pragma once

#include "platform/atomic_file.h"
#include "platform/paint/paged_printer.h"

#include <QPrinter>

// A document for the printer of that name, on the whole sheet.
class QtPrinter : public PagedPrinter {
public:
    explicit QtPrinter(const QString& name);

protected:
    QPagedPaintDevice& Device() override { return printer_; }
    void ApplyResolution(int dpi) override { printer_.setResolution(dpi); }
    bool Finish() override;

private:
    QPrinter printer_;
};

class QtPrinterService : public PrinterService {
public:
    explicit QtPrinterService(FileWriter& writer) : writer_(writer) {}
    PageSize DefaultPageSize() const override;
    // The system's default printer, or the first one installed when none is the default.
    QString DefaultPrinterName() const override;
    std::unique_ptr<Printer> OpenPrinter() override;
    std::unique_ptr<Printer> OpenPdfFile(const QString& path) override;

private:
    FileWriter& writer_;
};
