// ImportTrack: the notes of one channel of a MIDI file turned into event records, in two passes over
// the raw bytes (the first measures the durations and the pitch range, the second writes).
#pragma once

#include "midi_import/import_rules.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

// The score holds at most records 2..100 (2..101 when a rest was written at 100).
constexpr int kLastImportedNoteRecord = 100;

struct ImportedTrack {
    // Records 2, 3, ... in order, 26 fields each.
    std::vector<QString> records;
    ImportRanges ranges;
    // The values of the last note or rest written (the import's scratch members of NoteBuffer).
    EventKind lastKind;
    int16_t lastPosition = 0;
    bool lastSharp = false;
    bool lastRest = false;
};

// The records of channel `channel` (0..15). Bytes are read only within `bytes`; a byte outside reads as
// 00, and every event moves the scan forward, so any input ends.
ImportedTrack ImportTrack(QByteArrayView bytes, int channel);

// The records the import writes: a note with its sharp, a rest at position 1; 26 fields, "True"/"False".
QString ImportedNoteRecord(const EventKind& kind, const StaffNote& note);
QString ImportedRestRecord(const EventKind& kind);
