// One staff of one part of a MusicXML score turned into the score's records, with what they cannot hold.
#pragma once

#include "midi_import/musicxml/musicxml_reader.h"
#include "midi_import/track_import.h"

#include <QString>
#include <QStringList>
#include <vector>

// A staff the import can take: the file's parts in order, each of its staves.
struct MusicXmlEntry {
    int part = 0;  // index in the score's parts
    int staff = 1; // from 1
    QString name;
    int notes = 0;
};

std::vector<MusicXmlEntry> MusicXmlEntries(const MxScore& score);
// "1. Harmonica (12 notes)", a line each, as the converter prints them and the import's choice shows them.
QStringList MusicXmlListing(const std::vector<MusicXmlEntry>& entries);

struct MusicXmlTrack {
    ImportedTrack track;
    QString title;
    QString composer;
    // What the score cannot hold, each with the bars it touched.
    QStringList notHeld;
};

struct ModelState;

// The records of `entry`: voice 1 of that staff (the highest note of a chord), `capacity` records at most.
// Notes whose holes the file does not give as lyrics get them from `model` when one is given, as auto-tab
// gives a typed note its holes.
MusicXmlTrack ImportMusicXmlEntry(const MxScore& score, const MusicXmlEntry& entry, int capacity,
                                  ModelState* model);

// The words at the end of the import: ImportSummary's, then what the score could not hold.
QString MusicXmlImportSummary(const MusicXmlTrack& track);
