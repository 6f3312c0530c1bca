// A note cell of the harmonica drawing.
#include "brisforge/ui/note_label.h"

#include <QMouseEvent>

namespace brisforge {

NoteLabel::NoteLabel(int hole, int note, QWidget* parent) : QLabel(parent), hole_(hole), note_(note) {
    setObjectName(QString("lbl%1_%2").arg(hole).arg(note));
    setAlignment(Qt::AlignCenter);
    // Opaque with a single-line border: these are the cells the user clicks.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setCursor(Qt::PointingHandCursor);
}

void NoteLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void NoteLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked(hole_, note_);
    }
}

} // namespace brisforge
