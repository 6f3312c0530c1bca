// The arrow boxes, the staff picture and the sign pictures of the model window.
#include "models/ui/model_grid_boxes.h"

#include "platform/paint/qpainter_surface.h"
#include "render/glyphs.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr double kUnit = QPainterSurface::kScreenUnitTwips;

} // namespace

ArrowBox::ArrowBox(DrawingScope scope, QWidget* parent, double scale)
    : QWidget(parent), scope_(scope), scale_(scale) {
    color_ = parent ? parent->palette().color(QPalette::Window) : QColor(Qt::white);
}

void ArrowBox::SetColor(const QColor& color) {
    if (color == color_)
        return;
    color_ = color;
    update();
}

void ArrowBox::SetBreath(int breath) {
    if (breath == breath_)
        return;
    breath_ = breath;
    update();
}

void ArrowBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    QPainterSurface surface(painter, QSizeF(width(), height()), kUnit / scale_, devicePixelRatioF());
    // The arrow, 130 twips wide, in the middle of the box.
    const int x = static_cast<int>(width() * kUnit / scale_ / 2) - 65;
    DrawArrow(scope_, surface, breath_, x, 50, 0);
}

void ArrowBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && Clicked)
        Clicked();
}

StaffPicture::StaffPicture(QWidget* parent, double scale) : QWidget(parent), scale_(scale) {
    setToolTip(QStringLiteral("Note corréspondante sur la portée"));
}

void StaffPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPainterSurface surface(painter, QSizeF(width(), height()), kUnit / scale_, devicePixelRatioF());
    surface.SetPenWidth(1);
    // Staff positions 2 (index 16) to 18 (index 0), 90 twips a step; the top line (position 6) at y 450.
    const auto yOf = [](int position) { return 450 + (position - 6) * 90; };
    for (int line = 6; line <= 14; line += 2)
        surface.Line(60, yOf(line), 7860, yOf(line), kBlack);
    surface.DrawPicture(Picture::ClefSol, 80, yOf(6) - 300);
    for (int note = 0; note < 17; ++note) {
        const int position = 18 - note;
        const int x = 840 + 420 * note - 120 + 165;
        const int y = yOf(position);
        // Ledger lines below and above the staff.
        for (int ledger = 16; ledger <= position; ledger += 2)
            surface.Line(x - 130, yOf(ledger), x + 130, yOf(ledger), kBlack);
        for (int ledger = 4; ledger >= position; ledger -= 2)
            surface.Line(x - 130, yOf(ledger), x + 130, yOf(ledger), kBlack);
        DrawNoteHead(surface, x, y, false, 0);
    }
}

SignPicture::SignPicture(int row, QWidget* parent, double scale)
    : QWidget(parent), row_(row), scale_(scale) {}

void SignPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPainterSurface surface(painter, QSizeF(width(), height()), kUnit / scale_, devicePixelRatioF());
    const Picture picture = row_ == 2 ? Picture::Dièse : row_ == 3 ? Picture::Bémol : Picture::Bécar;
    surface.DrawPicture(picture, 60, 60);
}
