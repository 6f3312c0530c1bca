// File > "Importer..." > "Fichier MusicXML (.musicxml, .xml, .mxl)", and a MusicXML file named on the
// command line.
#pragma once

#include <QString>

struct Application;

inline const QString kMusicXmlImportFilter =
    QStringLiteral("Fichiers MusicXML (*.musicxml *.xml *.mxl)|*.musicxml;*.xml;*.mxl");

// The save question of a new score, the file dialog, then the import of the file chosen.
void MenuImportMusicXml(Application& app);
// Imports the file at `path` into a new score: the staff chosen when the file holds several, notes without
// tab tabbed from the model when auto-tab is on, and the message of what could not come in.
void ImportMusicXml(Application& app, const QString& path);
