// The converter's MusicXML input: one staff of the file imported, or the staves listed.
#pragma once

#include <QString>
#include <QStringList>

struct Application;

// A new score from staff `part` (from 1) of the MusicXML file at `path`; the notes without tab get their
// holes from the harmonica model `model` (as the text tab's: `--model`, else the last one, else the
// delivered one). False with `error` set when nothing could be imported; `warnings` gets the summary.
bool ImportMusicXmlInput(Application& app, const QString& path, int part, const QString& model,
                         QString& error, QStringList& warnings);

// The staves of the MusicXML file at `path`, one line each: its number, a tab, its name and notes.
bool ListMusicXmlParts(const QString& path, QStringList& lines, QString& error);
