// The notes of a track brought to what a score can write: one melody note at a time, starts and ends on
// the grid of sixteenths or of triplets, grace notes, rests in the gaps, and the values of the records.
#pragma once

#include "midi_import/smf_reader.h"

#include <cstdint>
#include <functional>
#include <vector>

// Score time counts twelfths of a quarter: sixteenths are 3, the notes of a triplet of sixteenths 2.
constexpr int kUnitsPerQuarter = 12;

struct MelodyNote {
    int64_t start = 0; // ticks
    int64_t length = 0;
    int pitch = 0;
};

struct Melody {
    std::vector<MelodyNote> notes;
    // Notes sounding with a higher one that starts with them.
    int chordNotesLeftOut = 0;
};

// The highest note of each chord, in the order of their starts. Notes whose starts lie within a
// forty-eighth of a quarter of the first note of a chord belong to it.
Melody MelodyOf(std::vector<SmfNote> notes, int ticksPerQuarter);

struct ScoreEvent {
    int64_t start = 0;  // in units
    int64_t length = 0; // 0 for a grace note
    int pitch = -1;     // -1 for a rest
    bool grace = false;
};

// The melody on the score's grid, with a rest before the first note and in every gap, and rests to the
// end of the last bar of `barUnits`. `leftOut` counts the notes that landed on the start of the next one.
std::vector<ScoreEvent> QuantiseMelody(const std::vector<MelodyNote>& notes, int ticksPerQuarter,
                                       int64_t barUnits, int& leftOut);

// The written value of one record.
struct Piece {
    int kind = 2; // 0 ronde .. 4 double croche, 5 appogiature
    bool dotted = false;
    bool triplet = false;
};

// The records of a span of score time from `start`, cut at the bar lines of `barUnits` and into values
// that add up exactly: straight values where both ends lie on the sixteenths, triplets where they do not.
// `take` receives each piece in order and returns false to stop.
void ForEachPiece(int64_t start, int64_t length, int64_t barUnits,
                  const std::function<bool(const Piece&)>& take);

// The units of a piece (a grace note has none).
int64_t UnitsOf(const Piece& piece);
