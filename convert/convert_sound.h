// The converter's sound outputs: the MIDI export file of the score, and that file rendered as WAV audio.
#pragma once

#include <QString>

struct Application;

// Each writes the file `path` for the loaded score; false with `error` set to one line.
// The export file: repeats played, no tempo factor, the accidentals of the layout for `widthTwips`.
bool WriteScoreMidi(Application& app, const QString& path, int widthTwips, QString& error);
// The export file sounded with the General MIDI soundfont, rendered faster than it plays.
// Refuses, before rendering, a sound longer than `maxMinutes`.
bool WriteScoreWav(Application& app, const QString& path, int widthTwips, int maxMinutes, QString& error);
