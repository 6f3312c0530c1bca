// A vertical scroll bar used as the spin button of a number box: upwards raises the number.
#pragma once

#include <QScrollBar>

// The upper arrow, a click above the handle, the Up and Page Up keys, the wheel turned away and a drag
// upwards all raise the value; the lowest value puts the handle at the bottom. A plain QScrollBar's
// upper arrow always lowers it, whatever its inverted appearance.
class SpinScrollBar : public QScrollBar {
public:
    explicit SpinScrollBar(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void Reverse(int action);
};
