// ImportTrack: one listed entry of a MIDI file turned into the score's records: the tempo for record 0,
// the time and key signatures of record 1, and one record for each note, rest and tied part.
#pragma once

#include "midi_import/quantise.h"
#include "midi_import/smf_reader.h"
#include "midi_import/track_listing.h"

#include <QString>
#include <vector>

struct ImportedTrack {
    // Records 2, 3, ... in order, 26 fields each.
    std::vector<QString> records;
    // Record 1, and what the score mirrors from records 0 and 1.
    QString signatureRecord;
    int tempo = 120;
    int beats = 4;
    int unit = 4;
    int strongBeatEighths = 2;
    int fifths = 0;

    // What the final message tells.
    int notes = 0;             // melody notes written whole
    int chordNotesLeftOut = 0; // lower notes of chords and notes on the start of the next one
    int notesMoved = 0;        // notes folded by octaves one by one
    int octaveShift = 0;       // the whole track's move, in octaves (positive: up)
    int notesNotFitted = 0;    // notes left out at the end of the score
    QString damage;            // what was damaged in the file

    // The values of the last record written (the import's scratch members of NoteBuffer).
    Piece lastPiece;
    int lastPosition = 0;
    int lastSign = 0;
    bool lastRest = false;
};

// The first tempo of the file in quarters a minute, 120 when it has none.
int FileTempo(const SmfFile& file);

// `capacity` records at most (records 2..4999 of a score).
ImportedTrack ImportTrack(const SmfFile& file, const ImportEntry& entry, int capacity);

// The time and key signatures of `track`: the values record 1 mirrors and record 1 itself.
// `openingBar` is the bar-line code before the first event.
void SetTrackSignature(ImportedTrack& track, int beats, int unit, int fifths, int openingBar = 0);

// The records the import writes, 26 fields, "True"/"False": a note with its sign and tie, a rest at
// position 1.
QString ImportedNoteRecord(const Piece& piece, int position, int sign, bool slur);
QString ImportedRestRecord(const Piece& piece);

// The words at the end of the import, or the empty text when every note came in as it is.
QString ImportSummary(const ImportedTrack& track);
