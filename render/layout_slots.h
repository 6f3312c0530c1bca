// The width each record takes on its line and the time it counts in its bar.
#pragma once

#include <cstdint>

// Width in twips; duration in sixteenths.
struct SlotSize {
    int width = 0;
    float duration = 0;
};

// The slot of a record of kind `kind` for the spacing unit `beatWidth`. Kinds the program never writes
// take no room and no time.
SlotSize SlotFor(int kind, bool dotted, int beatWidth);
// What a duration counts in the bar: two thirds of it, and a little more so that three triplets
// close the beat, for a triplet note.
float CountedDuration(float duration, bool triplet);
// The nearest integer, halves to the even one.
int64_t RoundHalfEven(double value);
