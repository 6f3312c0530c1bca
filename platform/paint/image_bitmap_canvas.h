// The bitmap canvas on a QImage: 15 twips a pixel, white, taken as a 24-bit BMP file.
#pragma once

#include "platform/bitmap_canvas.h"
#include "platform/paint/qpainter_surface.h"

#include <QImage>
#include <QPainter>
#include <memory>

class ImageBitmapCanvas : public BitmapCanvas {
public:
    ImageBitmapCanvas() = default;
    ~ImageBitmapCanvas() override;
    ImageBitmapCanvas(const ImageBitmapCanvas&) = delete;
    ImageBitmapCanvas& operator=(const ImageBitmapCanvas&) = delete;

    Surface& Start(int widthTwips, int heightTwips) override;
    QByteArray TakeBmp() override;
    bool IsPicture(const QString& path) const override;
    // The picture drawn so far (ends its drawing).
    const QImage& Image();

private:
    void EndDrawing();

    QImage image_;
    QPainter painter_;
    std::unique_ptr<QPainterSurface> surface_;
};
