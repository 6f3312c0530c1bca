// Off-screen pictures for the bitmap export.
#include "platform/paint/image_bitmap_canvas.h"

#include <QBuffer>
#include <QImageReader>
#include <cmath>

ImageBitmapCanvas::~ImageBitmapCanvas() {
    EndDrawing();
}

void ImageBitmapCanvas::EndDrawing() {
    surface_.reset();
    if (painter_.isActive()) {
        painter_.end();
    }
}

QSize ImageBitmapCanvas::PixelSize(int widthTwips, int heightTwips, double unitTwips) {
    return QSize(int(std::ceil(std::max(1, widthTwips) / unitTwips)),
                 int(std::ceil(std::max(1, heightTwips) / unitTwips)));
}

Surface& ImageBitmapCanvas::Start(int widthTwips, int heightTwips) {
    EndDrawing();
    const double unit = unitTwips_;
    const QSizeF size(std::max(1, widthTwips) / unit, std::max(1, heightTwips) / unit);
    image_ = QImage(PixelSize(widthTwips, heightTwips, unit), QImage::Format_RGB32);
    image_.fill(Qt::white);
    painter_.begin(&image_);
    surface_ = std::make_unique<QPainterSurface>(painter_, size, unit);
    surface_->SetBackColor(kWhite);
    return *surface_;
}

const QImage& ImageBitmapCanvas::Image() {
    EndDrawing();
    return image_;
}

QByteArray ImageBitmapCanvas::TakeBmp() {
    EndDrawing();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image_.isNull() || !buffer.open(QIODevice::WriteOnly) || !image_.save(&buffer, "BMP")) {
        return QByteArray();
    }
    return bytes;
}

bool ImageBitmapCanvas::IsPicture(const QString& path) const {
    QImageReader reader(path);
    return reader.canRead();
}
