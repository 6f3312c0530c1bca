// The first page of a PDF file as pdftoppm renders it in grey at 600 dpi, for the tests that measure a
// printed page. Header-only: only the suites that link Qt Gui include it.
#pragma once

#include "support/program_run.h"

#include <QImage>
#include <QImageReader>

// Null when pdftoppm cannot render the file.
inline QImage PdfPageAt600Dpi(const QString& pdf) {
    const QString prefix = pdf + QStringLiteral(".page");
    const ProgramRun render = RunProgram(
        QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                                     QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, prefix});
    if (render.exitCode != 0)
        return {};
    // A whole sheet at 600 dpi is larger than Qt's default reading limit.
    QImageReader::setAllocationLimit(512);
    QImageReader reader(prefix + QStringLiteral(".png"));
    return reader.read();
}
