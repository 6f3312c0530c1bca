// The QPainter surface on pictures: twips to pixels, sharp lines at pixel ratios 1 and 2, pen widths,
// colours, circles and arcs, fonts and text widths, and the note heads' pixel shapes.
#include "platform/engraving.h"
#include "platform/paint/glyph_art.h"
#include "platform/paint/paint_cache.h"
#include "platform/paint/qpainter_surface.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Draws on a white picture of `logical` pixels at `ratio` and gives the picture.
QImage Draw(QSize logical, double ratio, const std::function<void(Surface&)>& drawing) {
    // The picture holds `logical` times `ratio` device pixels: a 200 x 100 drawing at ratio 2 is
    // 400 x 200. QImage::pixel knows nothing of the ratio, so tests that read pixels must multiply
    // their logical coordinates by it themselves.
    QImage image(logical * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        // The inner block destroys the surface while the painter is still active, so nothing the
        // surface does at its end can reach a painter that has already ended.
        QPainterSurface surface(painter, QSizeF(logical), QPainterSurface::kScreenUnitTwips, ratio);
        drawing(surface);
    }
    painter.end();
    return image;
}

bool Ink(const QImage& image, int x, int y) {
    // An antialiased pixel counts as ink only when it is darker than middle grey, so the faint
    // fringe of a shape is left out. Pure red (grey 87) and pure blue (grey 39) count as ink too.
    return qGray(image.pixel(x, y)) < 128;
}

// The device rows that hold ink in column x.
QList<int> InkRows(const QImage& image, int x) {
    // The rows come out in rising order, so first() is the top of the ink and last() its bottom.
    // On a blank column the list is empty and neither may be called.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (Ink(image, x, y)) {
            rows << y;
        }
    }
    return rows;
}

// Rows neither white nor ink: a blurred line leaves grey ones.
int GreyRows(const QImage& image, int x) {
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int g = qGray(image.pixel(x, y));
        // Values up to 40 pass as black and values from 215 as white, which leaves room for small
        // rounding. A line lying half on each of two rows gives greys near 127 and is counted.
        grey += (g > 40 && g < 215) ? 1 : 0;
    }
    return grey;
}

TEST(QPainterSurfaceTest, TwipsMapTo15PerPixelAtEveryRatio) {
    for (const double ratio : {1.0, 2.0}) {
        QImage image(1, 1, QImage::Format_RGB32);
        const QImage drawn = Draw(QSize(200, 100), ratio, [](Surface& s) {
            // 200 pixels at 15 twips are 3000 and 100 are 1500. The surface reports its logical
            // size, so both numbers must stay the same at ratio 2.
            EXPECT_EQ(s.Width(), 3000);
            EXPECT_EQ(s.Height(), 1500);
            s.Line(1500, 150, 1500, 1350, kBlack);
        });
        const int column = int(100 * ratio);
        // Stops before first() and last() are called on an empty list.
        ASSERT_FALSE(InkRows(drawn, column).isEmpty()) << "ratio " << ratio;
        // 150 twips are logical row 10 and 1350 are row 90, so at ratio 2 the ends are near device
        // rows 20 and 180. The tolerance is one logical pixel, for the line's end caps and
        // rounding.
        EXPECT_NEAR(InkRows(drawn, column).first(), 10 * ratio, ratio);
        EXPECT_NEAR(InkRows(drawn, column).last(), 90 * ratio, ratio);
    }
}

TEST(QPainterSurfaceTest, StraightLinesStaySharpAtRatios1And2) {
    struct Case {
        double ratio;
        int pen;
        int deviceRows;
    };
    // The pen is in logical pixels, so the expected thickness is ratio times pen: pen 4 at ratio 2
    // covers 8 device rows. Odd and even widths are both here because they need different snapping
    // to fall on whole rows.
    const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {1, 3, 3}, {2, 4, 8}, {1, 2, 2}};
    for (const Case& c : cases) {
        // 157 twips is not on a pixel boundary: the surface must still put the line on whole pixels.
        const QImage drawn = Draw(QSize(100, 40), c.ratio, [&](Surface& s) {
            s.SetPenWidth(c.pen);
            s.Line(150, 157, 1350, 157, kBlack);
        });
        // The line runs from logical column 10 to 90, so column 50 is well away from its ends.
        const int column = int(50 * c.ratio);
        EXPECT_EQ(InkRows(drawn, column).size(), c.deviceRows) << "ratio " << c.ratio << ", pen " << c.pen;
        EXPECT_EQ(GreyRows(drawn, column), 0) << "ratio " << c.ratio << ", pen " << c.pen;
    }
}

TEST(QPainterSurfaceTest, ColoursAreStoredBlueGreenRed) {
    const QImage drawn = Draw(QSize(20, 20), 1, [](Surface& s) {
        s.SetPenWidth(5);
        s.Line(0, 150, 300, 150, 0x0000FF);
        s.SetForeColor(0xFF0000);
        // Without a colour argument the line takes the fore colour set just above.
        s.Line(0, 225, 300, 225);
    });
    EXPECT_EQ(drawn.pixelColor(10, 9), QColor(255, 0, 0)) << "0x0000FF is red";
    EXPECT_EQ(drawn.pixelColor(10, 15), QColor(0, 0, 255)) << "the fore colour 0xFF0000 is blue";
}

TEST(QPainterSurfaceTest, ClearFillsWithTheBackColour) {
    const QImage drawn = Draw(QSize(10, 10), 2, [](Surface& s) {
        s.SetBackColor(0x808080);
        s.Clear();
    });
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(128, 128, 128));
    // At ratio 2 the picture is 20 x 20 device pixels, so (19, 19) is its last one: Clear must
    // reach the far corner, not only the first 10 x 10 pixels.
    EXPECT_EQ(drawn.pixelColor(19, 19), QColor(128, 128, 128));
}

TEST(QPainterSurfaceTest, ArcsRunAnticlockwiseFromThreeOClock) {
    // From pi to 2 pi is the lower half.
    const QImage drawn = Draw(QSize(60, 60), 1, [](Surface& s) {
        s.SetPenWidth(2);
        // The centre is pixel 30 and the radius 20 pixels, so the circle's bottom is at row 50 and
        // its top at row 10. Anticlockwise from pi, at the left, the arc passes 3 pi / 2, which is
        // the bottom of the picture.
        s.Circle(450, 450, 300, kBlack, std::numbers::pi, 2 * std::numbers::pi);
    });
    // A pen 2 pixels wide straddles the edge, so either of the two rows beside it will do.
    EXPECT_TRUE(Ink(drawn, 30, 50) || Ink(drawn, 30, 49)) << "bottom of the circle";
    EXPECT_FALSE(Ink(drawn, 30, 10) || Ink(drawn, 30, 11)) << "top of the circle";
    EXPECT_FALSE(Ink(drawn, 30, 30)) << "the centre";
}

TEST(QPainterSurfaceTest, AnAspectBelowOneFlattensTheEllipse) {
    const QImage drawn = Draw(QSize(60, 60), 1, [](Surface& s) {
        s.SetPenWidth(2);
        // No angles means the whole outline. The aspect shortens the vertical radius only: 300
        // twips stay 20 pixels across, while 300 x 0.5 = 150 twips are 10 pixels up and down.
        s.Circle(450, 450, 300, kBlack, std::nullopt, std::nullopt, 0.5);
    });
    EXPECT_TRUE(Ink(drawn, 10, 30) || Ink(drawn, 11, 30)) << "horizontal radius 20 px";
    EXPECT_TRUE(Ink(drawn, 30, 20) || Ink(drawn, 30, 19)) << "vertical radius 10 px";
    // Row 10 is where the top of an unflattened circle would be.
    EXPECT_FALSE(Ink(drawn, 30, 10));
}

TEST(QPainterSurfaceTest, ATinyCircleLeavesADot) {
    // A radius of 10 twips is two thirds of a pixel. The centre, 150 / 15 = 10, is the corner
    // shared by pixels 9 and 10, so the dot may land on either.
    const QImage drawn = Draw(QSize(20, 20), 1, [](Surface& s) { s.Circle(150, 150, 10, kBlack); });
    EXPECT_TRUE(Ink(drawn, 10, 10) || Ink(drawn, 9, 9));
}

// The dot of a dotted note and the repeat dots are filled at every zoom of the score view, not rings.
TEST(QPainterSurfaceTest, ATinyCircleIsFilledAtEveryScale) {
    // The radius of 10 twips grows from 0.67 pixel at 15 twips a pixel to 2.67 pixels at 3.75. At
    // the larger scales a thin outline alone would leave the centre white.
    for (const double unit : {15.0, 7.5, 5.0, 3.75}) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            // Built here and not through Draw, which fixes the scale at kScreenUnitTwips. 20 *
            // unit is a whole number for each scale in the list, so the cast to int keeps the
            // centre exactly at pixel 20.
            QPainterSurface surface(painter, QSizeF(40, 40), unit, 1);
            surface.Circle(int(20 * unit), int(20 * unit), 10, kBlack);
        }
        painter.end();
        EXPECT_TRUE(Ink(image, 20, 20) || Ink(image, 19, 19)) << unit << " twips a pixel";
    }
}

TEST(QPainterSurfaceTest, ArialResolvesToLiberationSans) {
    // The substitution has to be in place before the font is resolved.
    InstallFontSubstitutions();
    const QFont font = TwipsFont(FontSpec{QStringLiteral("Arial"), 10, false, false});
    // QFontInfo tells which font is really used; QFont::family() would only repeat the name asked
    // for.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.pixelSize(), 200) << "10 points are 200 twips";
}

TEST(QPainterSurfaceTest, TextWidthsAreInTwipsAndGrowWithSizeAndBold) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QPainterSurface surface(painter, QSizeF(10, 10), QPainterSurface::kScreenUnitTwips);
    const QString text = QStringLiteral("Harmonica : Richter");
    const int normal = surface.TextWidth(text, FontSpec{QStringLiteral("Arial"), 10, false, false});
    const int large = surface.TextWidth(text, FontSpec{QStringLiteral("Arial"), 20, false, false});
    const int bold = surface.TextWidth(text, FontSpec{QStringLiteral("Arial"), 10, true, false});
    // Arial's metrics: about 0.5 em a character.
    EXPECT_GT(normal, 1500);
    EXPECT_LT(normal, 2200);
    // Twice the size must give twice the width within 2 percent, which allows for rounding and
    // hinting.
    EXPECT_NEAR(large, 2 * normal, normal / 50.0);
    EXPECT_GT(bold, normal);
    EXPECT_EQ(surface.TextWidth(QString(), FontSpec{QStringLiteral("Arial"), 10, false, false}), 0);
}

TEST(QPainterSurfaceTest, PrintedTextStartsAtTheCurrentPositionTopLeft) {
    const QImage drawn = Draw(QSize(200, 60), 1, [](Surface& s) {
        s.SetFont(FontSpec{QStringLiteral("Arial"), 20, true, false});
        s.SetForeColor(kBlack);
        s.SetCurrentPosition(300, 300);
        // The letter H has straight stems and a flat top, so its first ink column and row mark the
        // side bearing and the cap height clearly.
        s.Print(QStringLiteral("HHHH"));
    });
    // Both stay at -1 when nothing is printed, and the checks below then fail.
    int top = -1;
    int left = -1;
    for (int y = 0; y < drawn.height() && top < 0; ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (Ink(drawn, x, y)) {
                top = y;
                // This leaves the inner loop only; the outer one ends through its `top < 0`
                // condition.
                break;
            }
        }
    }
    for (int x = 0; x < drawn.width() && left < 0; ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (Ink(drawn, x, y)) {
                left = x;
                break;
            }
        }
    }
    EXPECT_NEAR(left, 20 + 2, 3) << "H starts just right of x";
    EXPECT_GT(top, 20) << "the cap height is below the top of the text";
    EXPECT_LT(top, 20 + 8);
}

// The rows and columns (device pixels) that hold ink.
QRect InkBounds(const QImage& drawn) {
    // A default QRect is null and uniting it with a pixel gives just that pixel, so the bounds
    // start at the first ink found. With no ink the result stays null, with width and height 0.
    QRect bounds;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qGray(drawn.pixel(x, y)) < 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// The heads are the music font's at its design size: a black head a little more than a staff space (120
// twips) tall, as engraved heads overlap the lines; the ink fills the picture's box.
TEST(GlyphArtTest, NoteHeadsAreTheMusicFontsAtDesignSize) {
    // The sizes below are those of the music font, so without it the test stops here.
    ASSERT_TRUE(MusicFontAvailable());
    struct Head {
        Picture picture;
        engraving::GlyphBox box;
    };
    const Head heads[] = {{Picture::RondPlein, engraving::kBlackHead},
                          {Picture::RondPleinNorm, engraving::kBlackHead},
                          {Picture::RondVideInv, engraving::kHalfHead},
                          {Picture::RondVide, engraving::kWholeHead}};
    for (const Head& head : heads) {
        EXPECT_EQ(GlyphSize(head.picture), QSizeF(head.box.width, head.box.height));
        constexpr double kRatio = 8; // 15 / 8 twips a device pixel
        const QImage drawn =
            Draw(QSize(20, 14), kRatio, [&](Surface& surface) { surface.DrawPicture(head.picture, 15, 15); });
        // The head stands 15 twips, or 8 device pixels, from the left and top edges, so its ink
        // can be measured without being cut there.
        const QRect ink = InkBounds(drawn);
        const double twipsPerPixel = 15 / kRatio;
        // One device pixel is 1.875 twips, so a tolerance of 4 twips is about two pixels of
        // antialiased edge.
        EXPECT_NEAR(ink.height() * twipsPerPixel, head.box.height, 4) << int(head.picture);
        EXPECT_NEAR(ink.width() * twipsPerPixel, head.box.width, 4) << int(head.picture);
        EXPECT_GE(ink.height() * twipsPerPixel, engraving::kSpace);
        EXPECT_LE(ink.height() * twipsPerPixel, 1.1 * engraving::kSpace);
    }
}

TEST(GlyphArtTest, EveryPictureHasItsSizeAndInk) {
    struct Size {
        Picture picture;
        QSizeF size;
    };
    using namespace engraving;
    const auto box = [](const GlyphBox& b) { return QSizeF(b.width, b.height); };
    // The music font's glyphs at their design size; a sharp three spaces tall.
    const Size sizes[] = {{Picture::CrNorm, box(kFlagUp8)},
                          {Picture::DblCrInv, box(kFlagDown16)},
                          {Picture::Appogiature, {150, 225}},
                          {Picture::Dièse, box(kSharp)},
                          {Picture::Bémol, box(kFlat)},
                          {Picture::Bécar, box(kNatural)},
                          {Picture::Soupir, box(kQuarterRest)},
                          {Picture::DmSoupir, box(kEighthRest)},
                          {Picture::QuartSoupir, box(kSixteenthRest)},
                          {Picture::Wah, {135, 90}},
                          {Picture::ClefSol, box(kTrebleClef)},
                          {Picture::Fond, {9600, 1875}},
                          {SignaturePicture(1), {285, 225}},
                          {SignaturePicture(16), {330, 225}}};
    for (const Size& s : sizes) {
        EXPECT_EQ(GlyphSize(s.picture), s.size) << int(s.picture);
        // The background has a test of its own below; as a pale texture it would hold no ink.
        if (s.picture == Picture::Fond) {
            continue;
        }
        // Rounds up to whole pixels and adds one on each side. A picture of 150 x 225 twips gets
        // 12 x 17 pixels and is drawn at (15, 15), one pixel in.
        const QSize logical(int(std::ceil(s.size.width() / 15)) + 2,
                            int(std::ceil(s.size.height() / 15)) + 2);
        const QImage drawn =
            Draw(logical, 2, [&](Surface& surface) { surface.DrawPicture(s.picture, 15, 15); });
        int ink = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                ink += Ink(drawn, x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 10) << "picture " << int(s.picture) << " shows something";
        for (int x = 0; x < drawn.width(); ++x) {
            // Ink on the first or last row would mean that the picture rises or hangs out of its
            // stated height, past the margin.
            EXPECT_FALSE(Ink(drawn, x, 0) || Ink(drawn, x, drawn.height() - 1))
                << "picture " << int(s.picture);
        }
    }
}

TEST(GlyphArtTest, TheBackgroundIsAPaleTexture) {
    const QImage drawn = Draw(QSize(640, 125), 1, [](Surface& s) { s.DrawPicture(Picture::Fond, 0, 0); });
    // The extremes start the wrong way round, so the first sampled pixel replaces both.
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < drawn.height(); y += 3) {
        for (int x = 0; x < drawn.width(); x += 3) {
            darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
            lightest = std::max(lightest, qGray(drawn.pixel(x, y)));
        }
    }
    EXPECT_GT(darkest, 180) << "pale enough to read a dialog over it";
    EXPECT_GT(lightest - darkest, 4) << "not a flat colour";
}

} // namespace

namespace {

// Every picture at several places and ratios, drawn once through the glyph cache and once from outlines.
QImage DrawAllPictures(double ratio, PaintCache* cache) {
    QImage image(QSize(400, 120) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        QPainterSurface surface(painter, QSizeF(400, 120), QPainterSurface::kScreenUnitTwips, ratio, cache);
        int x = 100;
        // The loop takes the enumerators as running without gaps from 0 to Signature16; a picture
        // added after that one would not be drawn here.
        for (int i = 0; i <= int(Picture::Signature16); ++i) {
            const auto picture = static_cast<Picture>(i);
            if (picture == Picture::Fond) {
                continue;
            }
            // Odd twips put the pictures between pixels.
            surface.DrawPicture(picture, x + i % 7, 300 + (i % 5) * 37);
            x += 160;
        }
        // Also covers the stretched path, where the size comes from the caller and not from the
        // picture.
        surface.DrawPictureStretched(Picture::ClefSol, 37, 911, 255, 795);
    }
    return image;
}

TEST(GlyphCacheTest, CachedPicturesLookLikeTheirOutlines) {
    for (const double ratio : {1.0, 2.0}) {
        PaintCache cache;
        // The first drawing fills the cache and its result is dropped; the second, compared below,
        // can then take its pictures from there.
        DrawAllPictures(ratio, &cache);
        const QImage cached = DrawAllPictures(ratio, &cache);
        const QImage outlines = DrawAllPictures(ratio, nullptr);
        int ink = 0;
        int differing = 0;
        for (int y = 0; y < cached.height(); ++y) {
            for (int x = 0; x < cached.width(); ++x) {
                const int a = qGray(cached.pixel(x, y));
                const int b = qGray(outlines.pixel(x, y));
                ink += b < 128 ? 1 : 0;
                differing += std::abs(a - b) > 96 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 500) << "ratio " << ratio;
        // Fewer than one pixel in 200 of the ink may differ by more than 96 grey levels. With 2000
        // ink pixels that is at most 9. The check on `ink` above also keeps this limit from
        // falling to 0.
        EXPECT_LT(differing, ink / 200) << "ratio " << ratio;
    }
}

} // namespace
