// The converter's paper outputs: the printed pages as a PDF file, the numbered bitmap pictures.
#pragma once

#include <QString>
#include <QStringList>

struct Application;
struct ConvertOptions;

// Writes the PDF (.pdf) or bitmap (.bmp) output `options` name for the loaded score; false with `error` set
// to one line. `written` gets the files written.
bool WritePrintOutput(Application& app, const ConvertOptions& options, QStringList& written, QString& error);
