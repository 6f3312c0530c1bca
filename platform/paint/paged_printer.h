// Printers that draw on a paged Qt device (a PDF writer, a print job) through the QPainter surface, one
// dot of the chosen resolution a unit, on the whole sheet; pens count dots of 600 dpi at every resolution.
#pragma once

#include "platform/atomic_file.h"
#include "platform/paint/qpainter_surface.h"
#include "platform/printer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

class QPagedPaintDevice;

class PagedPrinter : public Printer {
public:
    ~PagedPrinter() override;

    int PageWidth() const override;
    int PageHeight() const override;
    void SetPrintQuality(int quality) override { quality_ = quality; }
    Surface* Page() override;
    bool NewPage() override;
    bool EndDocument() override;
    QString ErrorString() const override { return error_; }

protected:
    PagedPrinter() = default;
    virtual QPagedPaintDevice& Device() = 0;
    const QPagedPaintDevice& Device() const { return const_cast<PagedPrinter*>(this)->Device(); }
    // Sets the device's resolution before the document starts.
    virtual void ApplyResolution(int dpi) = 0;
    // Once the painter has ended: sends or writes the document.
    virtual bool Finish() = 0;
    void SetError(const QString& error) { error_ = error; }

private:
    void MakeSurface();

    int quality_ = -3;
    QPainter painter_;
    std::unique_ptr<QPainterSurface> surface_;
    bool ended_ = false;
    QString error_;
};

// The A4 sheet of the PDF files, in twips.
constexpr PageSize kPdfPageSize{11906, 16838};
constexpr int kTwipsPerInch = 1440;
// What one unit of a pen width is on paper: a dot of 600 dpi, whatever the print quality, so that a line
// keeps its width on the page at every quality.
constexpr double kPaperPenUnitTwips = 1440.0 / 600;

// A document drawn as PDF in memory, on a sheet of the given size; what becomes of it once it ends is the
// subclass's.
class MemoryPdfPrinter : public PagedPrinter {
public:
    explicit MemoryPdfPrinter(PageSize sheet = kPdfPageSize);
    ~MemoryPdfPrinter() override;
    // Draws at `dpi`; 0 goes back to a twip a device unit. The print quality is for printers: a PDF holds
    // vectors, and the pens keep their widths on paper at every resolution.
    void SetFixedResolution(int dpi) { fixedDpi_ = dpi; }
    // The title and author the document information gives.
    void SetDocumentInfo(const QString& title, const QString& author) override;

protected:
    QPagedPaintDevice& Device() override { return *pdf_; }
    void ApplyResolution(int dpi) override;
    // The whole document once the painter has ended, with its title and author.
    QByteArray Document() const;

private:
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> pdf_;
    int fixedDpi_ = 0;
    QString title_;
    QString author_;
};

// A document written as a PDF file: drawn in memory, then put at its path whole through the file
// writer, so a failed write leaves the previous file.
class PdfPrinter : public MemoryPdfPrinter {
public:
    PdfPrinter(const QString& path, FileWriter& writer);

protected:
    bool Finish() override;

private:
    QString path_;
    FileWriter& writer_;
};
