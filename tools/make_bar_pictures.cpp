// Draws the pictures of the bar-line dialog: make_bar_pictures <folder> writes bNormale.bmp,
// bDebutRep.bmp, bFinRep.bmp and bFinDebut.bmp into it.
#include "platform/atomic_file.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSize = 64;
constexpr int kStaffTop = 16;
constexpr int kLineGap = 8;
constexpr int kStaffBottom = kStaffTop + 4 * kLineGap;
constexpr int kThin = 2;
constexpr int kThick = 6;

// A bar stroke: its left edge from the centre of the picture and its width.
struct Stroke {
    int offset;
    int width;
};

struct Picture {
    const char* file;
    std::vector<Stroke> strokes;
    bool dotsLeft;
    bool dotsRight;
};

void DrawStaff(QPainter& painter) {
    for (int line = 0; line < 5; ++line)
        painter.fillRect(4, kStaffTop + line * kLineGap, kSize - 8, 1, QColor(0, 0, 0));
}

// The two repeat dots in the second and third staff spaces, centred at x.
void DrawRepeatDots(QPainter& painter, int x) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0));
    for (const int space : {1, 2}) {
        const double y = kStaffTop + space * kLineGap + kLineGap / 2.0;
        painter.drawEllipse(QPointF(x, y), 2.5, 2.5);
    }
}

QImage Draw(const Picture& picture) {
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    DrawStaff(painter);
    const int centre = kSize / 2;
    int left = centre;
    int right = centre;
    for (const Stroke& stroke : picture.strokes) {
        const int x = centre + stroke.offset;
        painter.fillRect(x, kStaffTop, stroke.width, kStaffBottom - kStaffTop + 1, QColor(0, 0, 0));
        left = std::min(left, x);
        right = std::max(right, x + stroke.width);
    }
    if (picture.dotsLeft)
        DrawRepeatDots(painter, left - 6);
    if (picture.dotsRight)
        DrawRepeatDots(painter, right + 6);
    return image;
}

const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = {
        {"bNormale.bmp", {{0, kThin}}, false, false},
        {"bDebutRep.bmp", {{-4, kThick}, {4, kThin}}, false, true},
        {"bFinRep.bmp", {{-4, kThin}, {0, kThick}}, true, false},
        {"bFinDebut.bmp", {{-8, kThin}, {-4, kThick}, {4, kThin}}, true, true},
    };
    return pictures;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bar_pictures <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const Picture& picture : Pictures()) {
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(picture.file);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const bool encoded = Draw(picture).save(&buffer, "BMP");
        const ReplaceResult result =
            encoded ? ReplaceFile(DefaultFileWriter(), path, bytes) : ReplaceResult{};
        if (!result.ok) {
            std::fprintf(stderr, "make_bar_pictures: cannot write %s: %s\n", qPrintable(path),
                         qPrintable(result.error));
            return 1;
        }
    }
    return 0;
}
