// A picture box that keeps its drawing: an image drawn through the surface at 15 twips a pixel, placed
// in twips inside its parent, and moved by a press and release of the mouse when dragging is on.
#pragma once

#include "platform/paint/image_bitmap_canvas.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

class PagePicture : public QWidget {
public:
    explicit PagePicture(QWidget* parent, bool draggable = false);

    // The surface of a new white picture of that size in twips; the widget takes its size.
    Surface& StartDrawing(int widthTwips, int heightTwips);
    // Ends the drawing and shows it.
    void EndDrawing();
    const QImage& Drawing() const { return image_; }

    // The top-left corner in the parent, in twips.
    void MoveTo(int leftTwips, int topTwips);
    int LeftTwips() const { return left_; }
    int TopTwips() const { return top_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ImageBitmapCanvas canvas_;
    QImage image_;
    bool draggable_;
    QPoint pressed_;
    int left_ = 0;
    int top_ = 0;
};
