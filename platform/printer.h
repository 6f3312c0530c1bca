// The printing service as the logic asks it: pages of a known size drawn through the surface, new
// pages, the end of the document and a quality hint; the system's printers or a PDF file instead.
#pragma once

#include "platform/surface.h"

#include <QString>
#include <QStringList>
#include <memory>

// One document being printed.
class Printer {
public:
    virtual ~Printer() = default;
    // The page in twips, the whole sheet.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // -1 draft, -2 low, -3 medium, -4 high resolution; taken before the first page is drawn.
    virtual void SetPrintQuality(int quality) = 0;
    // The title and author the document carries where it has room for them (a PDF's information).
    virtual void SetDocumentInfo(const QString& /*title*/, const QString& /*author*/) {}
    // The surface of the current page; the document starts on the first call. Null when the printer
    // refuses to start.
    virtual Surface* Page() = 0;
    // Ends the current page and starts the next; false when the printer refused.
    virtual bool NewPage() = 0;
    // Sends the job (or writes the file); false when that failed, with ErrorString saying why.
    virtual bool EndDocument() = 0;
    virtual QString ErrorString() const = 0;
};

struct PageSize {
    int width = 0; // twips
    int height = 0;
};

// The printers of the system.
class PrinterService {
public:
    virtual ~PrinterService() = default;
    // The printers installed, the system's default first, then the others in the system's order; empty
    // where none is installed.
    virtual QStringList PrinterNames() const = 0;
    // The name of the system's default printer; empty where none is the default.
    virtual QString DefaultPrinterName() const = 0;
    // The page of printer `name`; the page of the PDF file for the empty name or a printer that does not
    // tell.
    virtual PageSize PageSizeOf(const QString& name) const = 0;
    // A document for printer `name`, sent as a job called `jobName`. Its EndDocument is false when the
    // print server refused the job or the job failed, with the server's reason in ErrorString.
    virtual std::unique_ptr<Printer> OpenPrinter(const QString& name, const QString& jobName) = 0;
    // A document written as a PDF file at `path` (replaced whole once the document ends).
    virtual std::unique_ptr<Printer> OpenPdfFile(const QString& path) = 0;
};

// The resolution in dots per inch a print quality asks for: 150, 300, 600 or 1200; 600 for any
// other value.
constexpr int PrintResolution(int quality) {
    switch (quality) {
    case -1:
        return 150;
    case -2:
        return 300;
    case -4:
        return 1200;
    default:
        return 600;
    }
}
