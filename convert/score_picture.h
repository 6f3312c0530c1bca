// The whole score, heading included, drawn as one picture laid out for a given width.
#pragma once

#include <QImage>

struct Application;

// Lays the loaded score out for `widthTwips` as the editor's redraw does and draws every line on one
// picture at 15 twips a pixel.
QImage DrawScorePicture(Application& app, int widthTwips);
