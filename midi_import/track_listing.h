// The entries the import lists for a MIDI file: each track that holds notes, and for a file of one track
// (format 0) each channel of it, with its name, instrument, number of notes and range.
#pragma once

#include "midi_import/smf_reader.h"

#include <QString>
#include <vector>

struct ImportEntry {
    int track = 0;    // index in SmfFile::tracks
    int channel = -1; // -1: every channel of the track
    QString name;     // the track's name, or "Piste " and its number
    QString instrument;
    int notes = 0;
    int lowest = 0;
    int highest = 0;
};

std::vector<ImportEntry> ListEntries(const SmfFile& file);

// The notes of an entry, as the file holds them.
std::vector<SmfNote> NotesOf(const SmfFile& file, const ImportEntry& entry);

// The line the track list shows: "Flûte : Flûte, 200 notes, de C4 à G5".
QString EntryText(const ImportEntry& entry);
// A MIDI note as its letter, sign and octave (60 is C4).
QString NoteName(int pitch);

// The caption of the file: the name of its first track, or `fileName` when it has none.
QString FileLabel(const SmfFile& file, const QString& fileName);
