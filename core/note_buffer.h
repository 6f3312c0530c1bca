// The note being entered: one member for each field of an event record.
#pragma once

#include <QString>
#include <cstdint>

struct NoteBufferRecord {
    int16_t Kind = 2;       // 0 ronde .. 5 appogiature
    int16_t Position = 10;  // staff position
    QString Holes;          // "4", "3-4" or empty
    int16_t Breath = 0;     // 0 none, 1 blow, 2 draw
    int16_t Accidental = 0; // 0 none, 1 sharp, 2 flat, 3 natural
    bool Dotted = false;
    bool Rest = false;
    bool Triplet = false;
    QString Text;
    int16_t Effect = 0;  // 0 none, 1 bend, 2 wah-wah, 3 slide
    int16_t BarLine = 0; // type + 10 x repeats
    QString Chord;
    bool Slur = false;
};

// What a commit clears: holes, breath, accidental, bar line, chord, dot, slur and effect. Kind,
// position, rest, triplet and text carry over to the next note.
void ClearCommitted(NoteBufferRecord& buffer);
// The 13 fields of the event record the buffer stands for, each followed by "¤".
QString EventRecordText(const NoteBufferRecord& buffer);
