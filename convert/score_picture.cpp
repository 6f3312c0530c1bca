// Drawing the whole score once into a display list, then painting and encoding it one band of rows at a
// time: the memory stays that of one band whatever the score's length.
#include "convert/score_picture.h"

#include "app/application.h"
#include "app/render_scope_of.h"
#include "convert/score_layout.h"
#include "platform/atomic_file.h"
#include "platform/paint/display_list_surface.h"
#include "platform/paint/qpainter_surface.h"
#include "platform/png_stream.h"
#include "render/redraw.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The most pixels a PNG picture may hold: a 300-dpi picture of a long score holds some 115 million.
constexpr qint64 kLargestPicturePixels = 2'000'000'000;

// Paints the rows [top, top + band.height()) of the picture of `drawing` into `band`.
// NOTE: the painting surface keeps its own cache, not the recorder's: the glyphs are then drawn as
// outlines, and the picture is the one a direct drawing on a whole image gives, pixel for pixel.
void PaintBand(const DisplayList& drawing, QSizeF size, double unit, int top, QImage& band) {
    band.fill(Qt::white);
    QPainter painter(&band);
    painter.translate(0, -top);
    const QRectF rows(0, top, band.width(), band.height());
    painter.setClipRect(rows);
    QPainterSurface surface(painter, size, unit);
    Replay(drawing, surface, QRectF(rows.topLeft() * unit, rows.size() * unit));
}

} // namespace

bool WriteScorePicture(Application& app, int widthTwips, FileWriter& writer, const QString& path,
                       QString& error, double unitTwips) {
    LayOutScoreAsShown(app, widthTwips);
    NullScoreViewShell shell;
    RedrawScope scope = RedrawScopeOf(app, shell);

    const int lines = app.layout.LineCount + 1;
    const qint64 heightTwips =
        app.display.TopMargin + qint64(lines) * app.display.LineHeight + app.display.BottomMargin;
    const QSizeF size(widthTwips / unitTwips, double(heightTwips) / unitTwips);
    const int width = int(std::ceil(size.width()));
    const int height = int(std::ceil(size.height()));
    // Refused before anything is drawn: such a picture takes minutes and gigabytes.
    if (qint64(width) * height > kLargestPicturePixels) {
        error = QStringLiteral("it would be %1 x %2 pixels, more than the %3 megapixels a picture may hold: "
                               "ask for a lower --dpi")
                    .arg(width)
                    .arg(height)
                    .arg(kLargestPicturePixels / 1'000'000);
        return false;
    }

    PaintCache cache;
    DisplayList drawing;
    {
        DisplayListSurface recorder(drawing, size, unitTwips, cache);
        recorder.SetBackColor(kWhite);
        RedrawScore(scope, recorder, true);
    }

    std::unique_ptr<FileReplacement> file = writer.Begin(path, error);
    if (!file) {
        return false;
    }
    PngStream png(*file, width, height);
    // Finer pictures are wider: fewer rows a band keep its memory.
    const int bandRows = std::max(64, int(kPictureBandRows * unitTwips / 15));
    QImage band(width, std::min(bandRows, height), QImage::Format_RGB32);
    for (int top = 0; top < height && png.Error().isEmpty(); top += band.height()) {
        const int rows = std::min(band.height(), height - top);
        PaintBand(drawing, size, unitTwips, top, band);
        const QImage rgb = band.convertToFormat(QImage::Format_RGB888);
        png.AddRows(rgb.constBits(), rgb.bytesPerLine(), rows);
    }
    if (!png.Finish()) {
        error = png.Error();
        return false;
    }
    if (!file->Commit()) {
        error = file->ErrorString();
        return false;
    }
    return true;
}
