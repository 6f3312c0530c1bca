// The converter's inputs: a score file, a MIDI file whose track is imported, or a version-1 score.
#pragma once

#include <QString>

struct Application;

// Loads `path` by its suffix: .bsl opens, .mid/.midi imports track `track` (channel `track`), .hrm
// imports the version-1 score. False with `error` set when nothing could be loaded.
bool LoadConvertInput(Application& app, const QString& path, int track, QString& error);

// Whether `path` is read through an import (a MIDI file or a version-1 score) rather than opened as a score.
bool IsImportInput(const QString& path);
