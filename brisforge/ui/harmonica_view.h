// The drawing box pctHarmo: the harmonica's pictures and the six rows of note labels of every hole.
#pragma once

#include "brisforge/tuning_table.h"

#include <QWidget>
#include <array>

namespace brisforge {

class NoteLabel;

class HarmonicaView : public QWidget {
    Q_OBJECT
public:
    // `scale` times the design's size: the pictures and the note cells grow with the window's font.
    HarmonicaView(QWidget* parent, double scale);

    NoteLabel& Label(int hole, int note) { return *labels_[TuningValues::FieldIndex(hole, note)]; }
    // The pictures are painted for this many holes; the box is cleared and painted again.
    void SetHoleCount(int holes);
    int HoleCount() const { return holes_; }

signals:
    void DrawingClicked();
    void NoteClicked(int hole, int note);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<NoteLabel*, kTuningFields> labels_{};
    double scale_;
    int holes_ = 0;
};

} // namespace brisforge
