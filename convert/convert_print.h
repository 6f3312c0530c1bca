// The converter's paper and picture outputs: the printed pages as a PDF file, the web page, the
// numbered bitmap pictures.
#pragma once

#include <QString>
#include <QStringList>

struct Application;
struct ConvertOptions;

// Whether `path` names a PDF (.pdf), web page (.html, .htm) or bitmap (.bmp) output.
bool IsPrintOutput(const QString& path);
// Writes the output `options` name for the loaded score; false with `error` set to one line. `written`
// gets the files written.
bool WritePrintOutput(Application& app, const ConvertOptions& options, QStringList& written, QString& error);
