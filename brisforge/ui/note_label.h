// A note cell of the harmonica drawing: a bordered label that reports clicks.
#pragma once

#include <QLabel>

namespace brisforge {

class NoteLabel : public QLabel {
    Q_OBJECT
public:
    NoteLabel(int hole, int note, QWidget* parent);
    int Hole() const { return hole_; }
    int Note() const { return note_; }

signals:
    void Clicked(int hole, int note);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int hole_;
    int note_;
};

} // namespace brisforge
