// The rules that turn the values read around a note-on into a score event: the ranges measured in the
// first pass, and the kind, dot, staff position and sharp of each note.
#pragma once

#include <cstdint>

// What the first pass measures; the start values are those of a track without notes.
struct ImportRanges {
    // Smallest duration met, in 480-tick units of the raw delta value.
    int64_t ShortestBeats = 1000000;
    int LowestNote = 30000;
    int HighestNote = 0;
    // The octave chosen for the staff, once the first pass is over.
    int OctaveBase = 0;
};

struct EventKind {
    int16_t kind = 2;
    bool dotted = false;
};

struct StaffNote {
    int16_t position = 0;
    bool sharp = false;
};

// The nearest integer, halves to the even neighbour.
int64_t RoundHalfEven(double value);

// `delta` is the raw value of the delta's bytes joined as hexadecimal ("83 60" is 0x8360).
void RangeOfDelta(ImportRanges& ranges, int64_t delta);
// Note 0 is not measured.
void RangeOfNote(ImportRanges& ranges, int note);
// OctaveBase from the note range: the octave above the lowest note, one lower when the range exceeds an
// octave, and never so high that the lowest note would fold up by an octave.
void ChooseOctaveBase(ImportRanges& ranges);
// The shortest duration of the track is one step; 0 a double croche, 1 a croche, 2 a noire, 4 a blanche,
// 8 a ronde; three halves of one of those a dotted note; anything else a noire.
EventKind KindFromDelta(const ImportRanges& ranges, int64_t delta);
// The note folded into 30 semitones from the B below the C of position 16; black keys are the white
// key below with a sharp.
StaffNote PositionOfNote(const ImportRanges& ranges, int note);
