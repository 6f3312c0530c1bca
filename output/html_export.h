// "Exporter..." > "Page web (.htm)": the score's web page written where the user chooses.
#pragma once

#include <QString>

struct OutputScope;

// Replaces the file at `path` with the page of the last layout; false with `error` set when it failed.
bool WriteHtmlPage(OutputScope& scope, const QString& path, QString& error);
// Writes the page of the last layout to `path`, after asking whether to replace a file already there.
// The file is replaced whole: a failed write leaves the previous one and is reported.
void ExportHtml(OutputScope& scope, const QString& path);
// The undo snapshot, the save dialog, then ExportHtml with the name chosen.
void MenuExportHtml(OutputScope& scope);
