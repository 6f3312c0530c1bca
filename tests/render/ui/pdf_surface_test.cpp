// The QPainter surface on a PDF page, read back through pdftoppm: texts and music glyphs are held back and
// written together, yet whatever is drawn later stays on top of them, and every one is drawn.
#include "platform/paint/qpainter_surface.h"
#include "support/pdf_page.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A 3 x 1 inch page drawn at a twip a unit, as the PDF files are, and read back at 600 dpi.
QImage DrawOnPdf(const std::function<void(Surface&)>& drawing) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(216, 72), QPageSize::Point), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
        pdf.setResolution(1440);
        QPainter painter(&pdf);
        {
            QPainterSurface surface(painter, QSizeF(4320, 1440), 1);
            drawing(surface);
        }
        painter.end();
    }
    return PdfPageAt600Dpi(path);
}

// The darkness (0 white, 255 black) of the page at twip (x, y).
int DarknessAt(const QImage& page, int x, int y) {
    return 255 - qGray(page.pixel(x * 600 / 1440, y * 600 / 1440));
}

bool InkIn(const QImage& page, int x1, int y1, int x2, int y2) {
    for (int y = y1; y < y2; y += 3) {
        for (int x = x1; x < x2; x += 3) {
            if (DarknessAt(page, x, y) > 128) {
                return true;
            }
        }
    }
    return false;
}

void PrintBigText(Surface& s, Color color, int x, const QString& text) {
    s.SetFont(FontSpec{QStringLiteral("Arial"), 40, true, false});
    s.SetForeColor(color);
    s.SetCurrentPosition(x, 200);
    s.Print(text);
}

TEST(PdfSurfaceTest, ABandDrawnOverATextHidesIt) {
    const QImage page = DrawOnPdf([](Surface& s) {
        PrintBigText(s, kBlack, 200, QStringLiteral("HHH"));
        s.FillRect(100, 100, 2000, 1300, kWhite);
    });
    ASSERT_FALSE(page.isNull());
    EXPECT_FALSE(InkIn(page, 100, 100, 2000, 1300));
}

TEST(PdfSurfaceTest, ATextPrintedOverABandShowsOnIt) {
    const QImage page = DrawOnPdf([](Surface& s) {
        s.FillRect(100, 100, 2000, 1300, kBlack);
        PrintBigText(s, kWhite, 200, QStringLiteral("HHH"));
    });
    ASSERT_FALSE(page.isNull());
    int light = 0;
    for (int x = 200; x < 1500; x += 5) {
        light += DarknessAt(page, x, 600) < 64 ? 1 : 0;
    }
    EXPECT_GT(light, 10) << "the white letters are on the black band";
}

TEST(PdfSurfaceTest, EveryTextAndHeadOfAPageIsDrawn) {
    const QImage page = DrawOnPdf([](Surface& s) {
        PrintBigText(s, kBlack, 200, QStringLiteral("H"));
        PrintBigText(s, 0x0000FF, 1200, QStringLiteral("H"));
        s.DrawPicture(Picture::RondPlein, 2200, 600);
        PrintBigText(s, kBlack, 3200, QStringLiteral("H"));
    });
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(InkIn(page, 200, 200, 1100, 1300));
    EXPECT_TRUE(InkIn(page, 2200, 500, 2400, 750)) << "the head";
    EXPECT_TRUE(InkIn(page, 3200, 200, 4200, 1300));
    EXPECT_TRUE(InkIn(page, 1200, 200, 2100, 1300)) << "the red text";
}

} // namespace
