// Showing and moving a drawn picture.
#include "output/ui/page_picture.h"

#include "files/ui/tiled_window.h"

#include <QMouseEvent>
#include <QPainter>

PagePicture::PagePicture(QWidget* parent, bool draggable) : QWidget(parent), draggable_(draggable) {
    setAutoFillBackground(false);
}

Surface& PagePicture::StartDrawing(int widthTwips, int heightTwips) {
    Surface& surface = canvas_.Start(widthTwips, heightTwips);
    return surface;
}

void PagePicture::EndDrawing() {
    image_ = canvas_.Image();
    setFixedSize(image_.size());
    update();
}

void PagePicture::MoveTo(int leftTwips, int topTwips) {
    left_ = leftTwips;
    top_ = topTwips;
    move(TwipsToPixels(left_), TwipsToPixels(top_));
}

void PagePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void PagePicture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->position().toPoint();
}

void PagePicture::mouseReleaseEvent(QMouseEvent* event) {
    if (!draggable_) {
        return;
    }
    const QPoint moved = event->position().toPoint() - pressed_;
    MoveTo(left_ + moved.x() * 15, top_ + moved.y() * 15);
}
