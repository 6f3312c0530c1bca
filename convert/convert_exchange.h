// The converter's exchange formats: a text tab read into a score (pitches from a harmonica model), and
// the score written as a text tab or as MusicXML.
#pragma once

#include <QString>
#include <QStringList>

struct Application;
struct ConvertOptions;

// Whether `path` is a text tab (.txt).
bool IsTextTabPath(const QString& path);
// Whether `path` is a MusicXML file the converter writes (.musicxml, .mxl).
bool IsMusicXmlPath(const QString& path);

// A new score from the text tab at `path` (which must hold a note), its pitches from `model` (TabModelPath:
// --model, else the last model the editor opened, else the delivered C Richter); false with `error` set (the
// unknown tokens with their places). `warnings` gets the overblows brought in as plain notes.
bool ImportTabInput(Application& app, const QString& path, const QString& model, QString& error,
                    QStringList& warnings);

// The loaded score written as a text tab or as MusicXML (the layout for `options.widthTwips` first).
bool WriteTabOutput(Application& app, const ConvertOptions& options, QString& error);
bool WriteMusicXmlOutput(Application& app, const ConvertOptions& options, QString& error,
                         QStringList& warnings);
