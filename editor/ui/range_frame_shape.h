// A dotted navy rectangle laid over the score view: the selection frames of the range dialog.
#pragma once

#include <QWidget>

class RangeFrameShape : public QWidget {
public:
    explicit RangeFrameShape(QWidget* scoreView);
    // Places the frame from a rectangle in twips, or hides it.
    void Place(bool visible, const QRect& twips);

protected:
    void paintEvent(QPaintEvent* event) override;
};
