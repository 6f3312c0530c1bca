// The import's duration and pitch rules.
#include "midi_import/import_rules.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double kTicksPerBeat = 480.0;
// Notes fold into 0..29 semitones above the B below the C of position 16.
constexpr int kFoldedSpan = 30;

std::optional<int16_t> KindOfSteps(int64_t q) {
    switch (q) {
    case 0:
        return 4;
    case 1:
        return 3;
    case 2:
        return 2;
    case 4:
        return 1;
    case 8:
        return 0;
    default:
        return std::nullopt;
    }
}

struct Degree {
    int16_t position;
    bool sharp;
};

constexpr std::array<Degree, kFoldedSpan> kDegrees = {{
    {17, false}, {16, false}, {16, true},  {15, false}, {15, true},  {14, false}, {13, false}, {13, true},
    {12, false}, {12, true},  {11, false}, {11, true},  {10, false}, {9, false},  {9, true},   {8, false},
    {8, true},   {7, false},  {6, false},  {6, true},   {5, false},  {5, true},   {4, false},  {4, true},
    {3, false},  {2, false},  {2, true},   {1, false},  {1, true},   {0, false},
}};

// n brought into 0..29 as repeated octave steps would: down while at or above 30, up while below 0.
int64_t Fold(int64_t n) {
    if (n >= kFoldedSpan) {
        n -= 12 * ((n - kFoldedSpan) / 12 + 1);
    } else if (n < 0) {
        n += 12 * ((-n + 11) / 12);
    }
    return n;
}

} // namespace

int64_t RoundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<int64_t>(std::nearbyint(value));
}

void RangeOfDelta(ImportRanges& ranges, int64_t delta) {
    const int64_t d = RoundHalfEven(static_cast<double>(delta) / kTicksPerBeat);
    if (d < ranges.ShortestBeats) {
        ranges.ShortestBeats = d;
    }
}

void RangeOfNote(ImportRanges& ranges, int note) {
    if (note == 0) {
        return;
    }
    if (note < ranges.LowestNote) {
        ranges.LowestNote = note;
    }
    if (note > ranges.HighestNote) {
        ranges.HighestNote = note;
    }
}

void ChooseOctaveBase(ImportRanges& ranges) {
    ranges.OctaveBase = static_cast<int>(RoundHalfEven(ranges.LowestNote / 12.0 + 1.0));
    if (ranges.HighestNote - ranges.LowestNote > 12) {
        --ranges.OctaveBase;
    }
    // NOTE: an octave whose C stands above the lowest note would fold that note and its neighbours up by
    // an octave while the notes above them stay: the melody would come out with wrong intervals. The
    // octave is lowered until the lowest note sits at or above the B below it (n >= 0).
    const int highestKeepingLowest = (ranges.LowestNote + 1) / 12;
    if (ranges.OctaveBase > highestKeepingLowest) {
        ranges.OctaveBase = highestKeepingLowest;
    }
}

EventKind KindFromDelta(const ImportRanges& ranges, int64_t delta) {
    const int64_t q = RoundHalfEven(static_cast<double>(delta) / kTicksPerBeat -
                                    static_cast<double>(ranges.ShortestBeats) + 1);
    if (const auto kind = KindOfSteps(q)) {
        return {*kind, false};
    }
    const auto a = KindOfSteps(RoundHalfEven(q / 3.0 * 2.0));
    const auto b = KindOfSteps(RoundHalfEven(q / 3.0));
    if (a && b) {
        return {*a, true};
    }
    return {2, false};
}

StaffNote PositionOfNote(const ImportRanges& ranges, int note) {
    const int64_t n = Fold(static_cast<int64_t>(note) - 12 * static_cast<int64_t>(ranges.OctaveBase) + 1);
    const Degree& degree = kDegrees[static_cast<size_t>(n)];
    return {degree.position, degree.sharp};
}
