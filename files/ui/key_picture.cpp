// The key-signature picture: clef, five staff lines and the signs, placed as on the score.
#include "files/ui/key_picture.h"

#include "files/ui/tiled_window.h"

#include "platform/paint/qpainter_surface.h"
#include "render/display_state.h"
#include "render/glyphs.h"

#include <QPainter>

namespace {

// The staff band starts this far above the picture, so that the five lines fill it.
constexpr int kLineTop = -300;
constexpr int kClefX = 0;
constexpr int kFirstSignX = 500;
constexpr int kSignStep = 90;
constexpr int kStaffLineYs[] = {360, 480, 600, 720, 840};

} // namespace

KeyPicture::KeyPicture(QWidget* parent) : QWidget(parent) {
    setFixedHeight(TwipsToPixels(600));
    setMinimumWidth(TwipsToPixels(1300));
}

void KeyPicture::Show(const SignatureBoxes& boxes) {
    shown_ = boxes;
    update();
}

void KeyPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPainterSurface surface(painter, QSizeF(width(), height()), QPainterSurface::kScreenUnitTwips,
                            devicePixelRatioF());
    surface.SetPenWidth(1);
    for (int y : kStaffLineYs) {
        surface.Line(0, kLineTop + y, surface.Width(), kLineTop + y, kBlack);
    }
    surface.DrawPictureStretched(Picture::ClefSol, kClefX + 100, kLineTop + 230, 255, 795);
    const DisplayState display;
    int x = kFirstSignX;
    for (int i = 1; i <= 7; ++i) {
        if (shown_.Dièses[i]) {
            DrawSharp(surface, x, kLineTop + display.KeySigY[i] + 4);
            x += kSignStep;
        }
        if (shown_.Bémols[i]) {
            DrawFlat(surface, x, kLineTop + display.KeySigY[8 - i]);
            x += kSignStep;
        }
    }
}
