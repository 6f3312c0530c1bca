// A MusicXML file brought into the score: read within its bounds, one staff chosen, its notes tabbed.
#pragma once

#include "midi_import/musicxml/musicxml_part.h"

#include <QString>
#include <vector>

struct MidiImportScope;
struct ModelState;

struct MusicXmlFile {
    bool ok = false;
    MxScore score;
    std::vector<MusicXmlEntry> entries;
    QString error;  // why nothing can be imported
    QString damage; // the document was damaged: what was read before the damage is kept
};

// Whether `path` names a MusicXML file: .musicxml, .xml or .mxl.
bool IsMusicXmlInputPath(const QString& path);
// The file at `path`: a regular file, read whole only within kMusicXmlMaxBytes, with its staves listed.
MusicXmlFile ReadMusicXmlFile(const QString& path);
// The same over bytes already in memory.
MusicXmlFile ReadMusicXmlBytes(const QByteArray& bytes);

// Replaces the score by `entry` of `file`, titled as the file is (else `fallbackTitle`); the notes whose
// holes the file did not give get them from `model` when it is given. Gives the message for the end.
QString StoreMusicXmlEntry(MidiImportScope& scope, const MusicXmlFile& file, const MusicXmlEntry& entry,
                           const QString& fallbackTitle, ModelState* model);
