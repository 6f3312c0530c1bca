// The paper texture: a warm pale ground with faint fibres and grain, drawn from a fixed pseudo-random seed.
#include "platform/paint/paper_texture.h"

#include <QPainter>
#include <cstdint>

namespace {

// A small deterministic generator, so that the texture (and pictures of dialogs) never vary between runs.
class Grain {
public:
    explicit Grain(uint32_t seed) : state_(seed) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }

private:
    uint32_t state_;
};

QImage MakeTexture() {
    constexpr int kWidth = 640;
    constexpr int kHeight = 125;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(244, 240, 229));
    Grain grain(20261221u);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 260; ++i) {
        const double x = grain.Next() * kWidth;
        const double y = grain.Next() * kHeight;
        const double length = 12 + grain.Next() * 40;
        const double slope = (grain.Next() - 0.5) * 0.5;
        const int shade = int(grain.Next() * 14);
        painter.setPen(QPen(QColor(226 - shade, 219 - shade, 202 - shade, 70), 0.8));
        painter.drawLine(QPointF(x, y), QPointF(x + length, y + slope * length));
    }
    painter.end();
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int d = int((grain.Next() - 0.5) * 8);
            const QRgb c = row[x];
            row[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255),
                          qBound(0, qBlue(c) + d, 255));
        }
    }
    return image;
}

} // namespace

const QImage& PaperTexture() {
    static const QImage texture = MakeTexture();
    return texture;
}
