// Drawing pages on a paged Qt device and writing PDF files whole.
#include "platform/paint/paged_printer.h"

#include "platform/paint/pdf_info.h"

#include <QPageLayout>
#include <QPageSize>
#include <cmath>

PagedPrinter::~PagedPrinter() {
    // A document dropped without its end is abandoned, not sent.
    surface_.reset();
    if (painter_.isActive()) {
        painter_.end();
    }
}

int PagedPrinter::PageWidth() const {
    return int(std::lround(Device().pageLayout().fullRectPoints().width() * 20));
}

int PagedPrinter::PageHeight() const {
    return int(std::lround(Device().pageLayout().fullRectPoints().height() * 20));
}

void PagedPrinter::MakeSurface() {
    QPagedPaintDevice& device = Device();
    const double unitTwips = 1440.0 / std::max(1, device.logicalDpiX());
    const QSizeF sizeInUnits(PageWidth() / unitTwips, PageHeight() / unitTwips);
    surface_ =
        std::make_unique<QPainterSurface>(painter_, sizeInUnits, unitTwips, 1, nullptr, kPaperPenUnitTwips);
}

Surface* PagedPrinter::Page() {
    if (surface_) {
        return surface_.get();
    }
    if (ended_) {
        return nullptr;
    }
    ApplyResolution(PrintResolution(quality_));
    if (!painter_.begin(&Device())) {
        SetError(QStringLiteral("le document n'a pas pu commencer"));
        ended_ = true;
        return nullptr;
    }
    MakeSurface();
    return surface_.get();
}

bool PagedPrinter::NewPage() {
    if (!surface_) {
        return false;
    }
    surface_.reset();
    const bool ok = Device().newPage();
    MakeSurface();
    return ok;
}

bool PagedPrinter::EndDocument() {
    if (ended_) {
        return false;
    }
    ended_ = true;
    surface_.reset();
    if (!painter_.isActive() || !painter_.end()) {
        SetError(QStringLiteral("le document n'a pas pu être terminé"));
        return false;
    }
    return Finish();
}

MemoryPdfPrinter::MemoryPdfPrinter(PageSize sheet) {
    buffer_.open(QIODevice::WriteOnly);
    pdf_ = std::make_unique<QPdfWriter>(&buffer_);
    // The standard size within a point of the sheet (A4 for the PDF sheet), else the sheet itself.
    const QPageSize size(QSizeF(sheet.width / 20.0, sheet.height / 20.0), QPageSize::Point, QString(),
                         QPageSize::FuzzyMatch);
    pdf_->setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf_->setCreator(QStringLiteral("Brisalto"));
}

MemoryPdfPrinter::~MemoryPdfPrinter() = default;

void MemoryPdfPrinter::ApplyResolution(int) {
    // A PDF holds vectors: at one device unit a twip the page needs no scaling of its own, and its content
    // says each rectangle without a transform around it.
    pdf_->setResolution(fixedDpi_ > 0 ? fixedDpi_ : kTwipsPerInch);
}

void MemoryPdfPrinter::SetDocumentInfo(const QString& title, const QString& author) {
    title_ = title;
    author_ = author;
    pdf_->setTitle(title);
}

QByteArray MemoryPdfPrinter::Document() const {
    if (title_.isEmpty() && author_.isEmpty()) {
        return buffer_.data();
    }
    return WithDocumentInfo(buffer_.data(), title_, author_, QStringLiteral("Brisalto"));
}

PdfPrinter::PdfPrinter(const QString& path, FileWriter& writer) : path_(path), writer_(writer) {}

bool PdfPrinter::Finish() {
    const ReplaceResult result = ReplaceFile(writer_, path_, Document());
    if (!result.ok) {
        SetError(result.error);
    }
    return result.ok;
}
