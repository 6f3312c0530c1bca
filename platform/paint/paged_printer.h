// Printers that draw on a paged Qt device (a PDF writer, a system printer) through the QPainter surface,
// one dot of the chosen resolution a unit, on the whole sheet.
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

// A document written as a PDF file: drawn in memory, then put at its path whole through the file
// writer, so a failed write leaves the previous file.
class PdfPrinter : public PagedPrinter {
public:
    PdfPrinter(const QString& path, FileWriter& writer);
    ~PdfPrinter() override;
    // Draws at `dpi` whatever print quality is asked for; 0 goes back to the quality's resolution.
    void SetFixedResolution(int dpi) { fixedDpi_ = dpi; }
    // The title and author the document information gives.
    void SetDocumentInfo(const QString& title, const QString& author);

protected:
    QPagedPaintDevice& Device() override { return *pdf_; }
    void ApplyResolution(int dpi) override;
    bool Finish() override;

private:
    QString path_;
    FileWriter& writer_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> pdf_;
    int fixedDpi_ = 0;
    QString title_;
    QString author_;
};
