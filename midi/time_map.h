// The time map that playback follows: per tenth of a second, the record whose sound ends in it.
#pragma once

#include <cstdint>
#include <vector>

// The playing time `seconds` after a record of `ticks` more at `tempo` beats a minute, as the file's tempo
// event plays it (its quarter in whole microseconds); not a number for a tempo of 0 or below.
double AdvancePlayingTime(double seconds, int32_t ticks, int tempo);
// Marks record `record` in the tenth of a second where `seconds` falls (nearest, halves to even), growing
// the map up to that tenth; a later record ending in the same tenth overwrites it. False, with nothing
// marked, for a time before the start or that is not a number.
bool MarkTimeMap(std::vector<int16_t>& TimeMap, double seconds, int record);
