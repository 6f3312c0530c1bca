// The editor's exchange commands: a text tab imported from a file or pasted from the clipboard, the score
// copied as a text tab, and the score exported as MusicXML.
#pragma once

#include <QString>

struct Application;

inline const QString kTextTabFilter = QStringLiteral("Tablature texte (*.txt)|*.txt");
inline const QString kMusicXmlFilter = QStringLiteral("Fichier MusicXML (*.musicxml *.mxl)|*.musicxml;*.mxl");
// The delivered model the text tabs fall back on.
inline const QString kDeliveredModel = QStringLiteral("Richter en C.hm2");

// The model the text tabs take their pitches from when none is loaded: `given`, else the last model opened
// (setting 17), else the delivered C Richter.
QString TabModelPath(Application& app, const QString& given);
// Loads that model; false with `error` set when it cannot be read.
bool LoadTabModel(Application& app, const QString& given, QString& error);

// "Fichier" > "Importer..." > "Tablature texte (.txt)": a new score (after the question about unsaved
// changes), the open dialog, then ImportTextTabFile.
void MenuImportTextTab(Application& app);
// The text tab at `path` as the new score, its pitches from the model loaded before the new score (or the
// one TabModelPath names); its problems are shown and an error imports nothing.
void ImportTextTabFile(Application& app, const QString& path);
// "Edition" > "Coller une tablature texte": the clipboard's text tab into the score clipboard, then the
// paste command ("Coller") with its choice of where.
void MenuCollerTablature(Application& app);
// "Edition" > "Copier la tablature texte": the score as a text tab on the system clipboard.
void MenuCopierTablature(Application& app);
// "Fichier" > "Exporter..." > "Fichier MusicXML": the save dialog, then the file (.musicxml or .mxl).
void MenuExportMusicXml(Application& app);
