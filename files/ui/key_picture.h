// The picture of the signature dialog: the treble staff with the key signature the boxes hold.
#pragma once

#include "files/signature.h"

#include <QWidget>

class KeyPicture : public QWidget {
public:
    explicit KeyPicture(QWidget* parent);

    // Draws the signs of the ticked boxes.
    void Show(const SignatureBoxes& boxes);
    const SignatureBoxes& Shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SignatureBoxes shown_;
};
