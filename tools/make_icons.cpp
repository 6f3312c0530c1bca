// Draws the icons of Brisalto (scores) and Brismod (tunings) at the sizes of the hicolor theme:
// make_icons <folder> writes <folder>/<n>x<n>/apps/brisalto.png and brismod.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr double kUnit = 64.0; // the drawing is made on a 64 × 64 grid and scaled

// The harmonica seen from the front: a steel cover over a comb with ten holes.
void DrawHarmonica(QPainter& p, double top) {
    QLinearGradient steel(0, top, 0, top + 22);
    steel.setColorAt(0, QColor(0xF4, 0xF6, 0xF8));
    steel.setColorAt(0.5, QColor(0xB8, 0xC0, 0xC8));
    steel.setColorAt(1, QColor(0x80, 0x88, 0x90));
    p.setPen(QPen(QColor(0x30, 0x34, 0x38), 1.5));
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(5, top, 54, 22), 4, 4);
    p.setBrush(QColor(0x5A, 0x3A, 0x1E));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(7, top + 8, 50, 7));
    p.setBrush(QColor(0x10, 0x10, 0x10));
    for (int hole = 0; hole < 10; ++hole)
        p.drawRect(QRectF(8.5 + hole * 4.9, top + 9, 3, 5));
}

void DrawBackground(QPainter& p, const QColor& light, const QColor& dark) {
    QLinearGradient fill(0, 0, 0, kUnit);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
}

// An eighth note: the score.
void DrawNote(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.save();
    p.translate(26, 22);
    p.rotate(-20);
    p.drawEllipse(QRectF(-6, -4, 12, 8));
    p.restore();
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(31, 21), QPointF(31, 5));
    QPainterPath flag(QPointF(31, 5));
    flag.cubicTo(QPointF(34, 10), QPointF(41, 11), QPointF(38, 19));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flag);
}

// Three rising bars: the notes of each hole, the tuning.
void DrawTuningBars(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int bar = 0; bar < 3; ++bar) {
        const double height = 7 + bar * 5;
        p.drawRoundedRect(QRectF(17 + bar * 11, 26 - height, 8, height), 2, 2);
    }
}

QImage Icon(int size, bool tuning) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnit, size / kUnit);
    if (tuning) {
        DrawBackground(p, QColor(0xF0, 0xA0, 0x30), QColor(0xB0, 0x50, 0x10));
        DrawTuningBars(p);
    } else {
        DrawBackground(p, QColor(0x40, 0x80, 0xD0), QColor(0x15, 0x35, 0x80));
        DrawNote(p);
    }
    DrawHarmonica(p, 32);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <hicolor folder>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const int size : kSizes) {
        const QString folder = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
        QDir().mkpath(folder);
        for (const bool tuning : {false, true}) {
            const QString file =
                folder + (tuning ? QStringLiteral("/brismod.png") : QStringLiteral("/brisalto.png"));
            if (!Icon(size, tuning).save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
