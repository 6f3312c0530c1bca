// PDF and BMP outputs through the same procedures as printing and the exports of the editor.
#include "convert/convert_print.h"

#include "app/application.h"
#include "convert/console_services.h"
#include "convert/convert_options.h"
#include "convert/convert_paths.h"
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

// The most pixels a bitmap picture may hold: 300 MB of memory and file at 24 bits a pixel.
constexpr qint64 kLargestBitmapPixels = 100'000'000;

// Why the pictures cannot be drawn for `options` (too large, or one of their names is the input), or the
// empty text.
QString BitmapsProblem(Application& app, OutputScope& scope, const ConvertOptions& options) {
    const QSize largest = ImageBitmapCanvas::PixelSize(
        options.widthTwips, BitmapPictureHeight(options.lines, app.display.LineHeight, false),
        PictureUnitTwips(options.dpi));
    if (qint64(largest.width()) * largest.height() > kLargestBitmapPixels) {
        return QStringLiteral("the pictures of %1 would be %2 x %3 pixels, more than the %4 megapixels a "
                              "bitmap may hold: ask for fewer --lines, a narrower --width or a lower --dpi")
            .arg(options.outputPath)
            .arg(largest.width())
            .arg(largest.height())
            .arg(kLargestBitmapPixels / 1'000'000);
    }
    const int pictures = LastRecordLine(scope.score, scope.layout) / options.lines + 1;
    for (int i = 1; i <= pictures; ++i) {
        if (const QString problem = SameFileProblem(options.scorePath, BitmapFileName(options.outputPath, i));
            !problem.isEmpty()) {
            return problem;
        }
    }
    return QString();
}

bool WriteBmp(Application& app, OutputScope& scope, const ConvertOptions& options, QStringList& written,
              QString& error) {
    LayOutScoreAsShown(app, options.widthTwips);
    error = BitmapsProblem(app, scope, options);
    if (!error.isEmpty()) {
        return false;
    }
    ImageBitmapCanvas canvas(PictureUnitTwips(options.dpi));
    const qsizetype journal = app.errors.Journal().size();
    const int pictures = ExportationBMP(scope, canvas, options.outputPath, options.widthTwips, options.lines);
    if (app.errors.Journal().size() != journal || pictures == 0) {
        error = QStringLiteral("cannot write the pictures of %1: %2; no picture was replaced")
                    .arg(options.outputPath, LastJournalCause(app.errors.Journal()));
        return false;
    }
    for (int i = 1; i <= pictures; ++i) {
        written << BitmapFileName(options.outputPath, i);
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
