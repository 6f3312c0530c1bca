// The whole score, heading included, drawn as one PNG picture laid out for a given width.
#pragma once

#include <QString>

struct Application;
class FileWriter;

// Rows of picture drawn at a time: a band of this many rows of the widest picture stays near 30 MB, so a
// score of any length is drawn in bounded memory.
constexpr int kPictureBandRows = 1024;

// Lays the loaded score out for `widthTwips` as the editor's redraw does, draws every line at `unitTwips`
// twips a pixel (15: the screen's 96 dpi), and writes the picture to `path` as PNG through `writer`, one
// band at a time. False with `error` set when it cannot be written; the file at `path` is then as it was.
bool WriteScorePicture(Application& app, int widthTwips, FileWriter& writer, const QString& path,
                       QString& error, double unitTwips = 15);
