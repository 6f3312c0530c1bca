// The converter's inputs: a score file, a MIDI file whose track is imported, or a version-1 score.
#pragma once

#include <QString>
#include <QStringList>

struct Application;

// Loads `path` by its suffix: .bsl opens, .mid/.midi imports entry `track` of its track list, .hrm
// imports the version-1 score. False with `error` set when nothing could be loaded.
bool LoadConvertInput(Application& app, const QString& path, int track, QString& error);

// Whether `path` is read through an import (a MIDI file or a version-1 score) rather than opened as a score.
bool IsImportInput(const QString& path);

// Whether `path` names a MIDI file.
bool IsMidiInput(const QString& path);

// The track list of the MIDI file at `path`, one line an entry: its number, a tab and what the import
// dialog lists. False with `error` set when the file cannot be imported.
bool ListMidiTracks(const QString& path, QStringList& lines, QString& error);
