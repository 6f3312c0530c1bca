// PDF and BMP outputs through the same procedures as printing and the exports of the editor.
#include "convert/convert_print.h"

#include "app/application.h"
#include "convert/convert_options.h"
#include "convert/output_scope_of.h"
#include "convert/score_layout.h"
#include "core/score.h"
#include "output/bitmap_export.h"
#include "output/output_scope.h"
#include "output/print_score.h"
#include "platform/paint/image_bitmap_canvas.h"
#include "platform/paint/paged_printer.h"

namespace {

QString Suffix(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1).toLower();
}

bool WritePdf(Application& app, OutputScope& scope, const ConvertOptions& options, QString& error) {
    const QString& path = options.outputPath;
    PdfPrinter pdf(path, scope.fileWriter);
    pdf.SetFixedResolution(options.dpi);
    pdf.SetDocumentInfo(ExtractPropriété(scope.score, 0, scope.errors, scope.settings).ToText(),
                        ExtractPropriété(scope.score, 1, scope.errors, scope.settings).ToText());
    LayOutScoreAsShown(app, pdf.PageWidth());
    if (!PrintScore(scope, 1, pdf, false, 10)) {
        error = QStringLiteral("cannot write the PDF file %1: %2").arg(path, pdf.ErrorString());
        return false;
    }
    return true;
}

bool WriteBmp(Application& app, OutputScope& scope, const ConvertOptions& options, QStringList& written,
              QString& error) {
    LayOutScoreAsShown(app, options.widthTwips);
    ImageBitmapCanvas canvas(PictureUnitTwips(options.dpi));
    const qsizetype journal = app.errors.Journal().size();
    const int pictures = ExportationBMP(scope, canvas, options.outputPath, options.widthTwips, options.lines);
    for (int i = 1; i <= pictures; ++i) {
        written << BitmapFileName(options.outputPath, i);
    }
    if (app.errors.Journal().size() != journal) {
        error = QStringLiteral("cannot write every picture of %1").arg(options.outputPath);
        return false;
    }
    return true;
}

} // namespace

bool WritePrintOutput(Application& app, const ConvertOptions& options, QStringList& written, QString& error) {
    NullOutputHost host;
    OutputScope scope = OutputScopeOf(app, host);
    const QString suffix = Suffix(options.outputPath);
    if (suffix == QStringLiteral("pdf")) {
        if (!WritePdf(app, scope, options, error)) {
            return false;
        }
    } else {
        return WriteBmp(app, scope, options, written, error);
    }
    written << options.outputPath;
    return true;
}
