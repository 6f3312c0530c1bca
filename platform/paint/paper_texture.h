// The background picture of the dialogs: a pale paper texture made from a fixed seed.
#pragma once

#include <QImage>

// 640 x 125 pixels, the same on every run.
const QImage& PaperTexture();
