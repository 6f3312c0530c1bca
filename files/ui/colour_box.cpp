// The colour box: its background is the colour, 0x00BBGGRR as the settings store it.
#include "files/ui/colour_box.h"

#include "platform/qt/qt_choosers.h"

#include <QMouseEvent>

ColourBox::ColourBox(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(48, 18);
    SetColour(0);
}

void ColourBox::SetColour(int32_t colour) {
    colour_ = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColourOfSetting(colour));
    setPalette(palette);
}

void ColourBox::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && Clicked)
        Clicked();
}
