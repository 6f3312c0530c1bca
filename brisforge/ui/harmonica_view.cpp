// The drawing box of the harmonica.
#include "brisforge/ui/harmonica_view.h"

#include "brisforge/tuning_layout.h"
#include "brisforge/ui/harmonica_pictures.h"
#include "brisforge/ui/note_label.h"
#include "brisforge/ui/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace brisforge {

HarmonicaView::HarmonicaView(QWidget* parent, double scale) : QWidget(parent), scale_(scale) {
    setObjectName("pctHarmo");
    for (int hole = 1; hole <= kTuningHoles; ++hole) {
        for (int note = 1; note <= kNotesPerHole; ++note) {
            auto* label = new NoteLabel(hole, note, this);
            label->setGeometry(Px(LabelX(hole), scale), Px(LabelY(note), scale), Px(kLabelWidth, scale),
                               Px(kLabelHeight, scale));
            label->hide();
            connect(label, &NoteLabel::Clicked, this, &HarmonicaView::NoteClicked);
            labels_[TuningValues::FieldIndex(hole, note)] = label;
        }
    }
}

void HarmonicaView::SetHoleCount(int holes) {
    holes_ = holes;
    update();
}

void HarmonicaView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, Twips(width(), scale_), Twips(height(), scale_));
    painter.setViewport(0, 0, width(), height());
    PaintLeftEnd(painter, kLeftEndX, kHoleTop);
    for (int hole = 1; hole <= holes_; ++hole) {
        PaintHole(painter, HoleX(hole), kHoleTop, hole);
    }
    PaintRightEnd(painter, RightEndX(holes_), kHoleTop);
}

void HarmonicaView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit DrawingClicked();
}

} // namespace brisforge
