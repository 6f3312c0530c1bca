// The small pictures of the model window: the arrow boxes of the grid, the staff and the row signs.
#pragma once

#include "render/drawing_scope.h"

#include <QColor>
#include <QWidget>
#include <functional>

// An arrow box pctBécar / pctDièse / pctBémol (i): its colour and the breath arrow of its cell.
class ArrowBox : public QWidget {
public:
    // `scale` times the design's size, the arrow with it.
    ArrowBox(DrawingScope scope, QWidget* parent, double scale = 1);

    void SetColor(const QColor& color);
    QColor Color() const { return color_; }
    // 0 draws nothing, 1 blow, 2 draw.
    void SetBreath(int breath);
    int Breath() const { return breath_; }

    std::function<void()> Clicked;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    DrawingScope scope_;
    double scale_;
    QColor color_;
    int breath_ = 0;
};

// The treble staff with the 17 notes of the columns, lowest on the left.
class StaffPicture : public QWidget {
public:
    explicit StaffPicture(QWidget* parent, double scale = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale_;
};

// The sign of a row band: 1 natural, 2 sharp, 3 flat.
class SignPicture : public QWidget {
public:
    SignPicture(int row, QWidget* parent, double scale = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int row_;
    double scale_;
};
