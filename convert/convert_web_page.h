// The converter's web page output, written by the editor's HTML export.
#pragma once

#include <QString>

struct Application;
struct ConvertOptions;

// Lays the loaded score out for the width `options` give and writes its web page to the output path; false
// with `error` set to one line.
bool WriteWebPage(Application& app, const ConvertOptions& options, QString& error);
