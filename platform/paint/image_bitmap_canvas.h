// The bitmap canvas on a QImage: 15 twips a pixel (or as asked), white, taken as a 24-bit BMP file.
#pragma once

#include "platform/bitmap_canvas.h"
#include "platform/paint/qpainter_surface.h"

#include <QImage>
#include <QPainter>
#include <memory>

class ImageBitmapCanvas : public BitmapCanvas {
public:
    // `unitTwips` twips a pixel: 15 is the screen's 96 dpi.
    explicit ImageBitmapCanvas(double unitTwips = QPainterSurface::kScreenUnitTwips)
        : unitTwips_(unitTwips) {}
    ~ImageBitmapCanvas() override;
    ImageBitmapCanvas(const ImageBitmapCanvas&) = delete;
    ImageBitmapCanvas& operator=(const ImageBitmapCanvas&) = delete;

    // The pixels of a picture of that size at `unitTwips` twips a pixel, a part of a pixel counting whole.
    static QSize PixelSize(int widthTwips, int heightTwips, double unitTwips);

    Surface& Start(int widthTwips, int heightTwips) override;
    QByteArray TakeBmp() override;
    bool IsPicture(const QString& path) const override;
    // The picture drawn so far (ends its drawing).
    const QImage& Image();

private:
    void EndDrawing();

    double unitTwips_;
    QImage image_;
    QPainter painter_;
    std::unique_ptr<QPainterSurface> surface_;
};
