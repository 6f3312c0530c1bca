// A colour box of the options dialog: a framed patch of its colour that opens the chooser when clicked.
#pragma once

#include <QFrame>
#include <cstdint>
#include <functional>

class ColourBox : public QFrame {
public:
    explicit ColourBox(QWidget* parent);

    void SetColour(int32_t colour);
    int32_t Colour() const { return colour_; }

    // Runs when the box is clicked.
    std::function<void()> Clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int32_t colour_ = 0;
};
