// Event lengths in ticks and note numbers of the staff positions.
#include "midi/event_values.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<int32_t, 6> kKindTicks = {1920, 960, 480, 240, 120, 60};

int32_t RoundHalfEven(double value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

int32_t Shape(int32_t ticks, bool dotted, bool triplet) {
    double d = ticks;
    if (dotted)
        d = RoundHalfEven(d + d / 2);
    if (triplet)
        d = RoundHalfEven(d * 2 / 3);
    return static_cast<int32_t>(d);
}

} // namespace

int32_t EventTicks(int kind, bool dotted, bool triplet) {
    const int32_t ticks = kind >= 0 && kind <= 5 ? kKindTicks[kind] : kind;
    return Shape(ticks, dotted, triplet);
}

int32_t TiedTicks(int kind, bool dotted, bool triplet) {
    if (kind < 0 || kind > 4)
        return 0;
    return Shape(kKindTicks[kind], dotted, triplet);
}

std::optional<int32_t> QuarterMicroseconds(int tempo) {
    if (tempo <= 0)
        return std::nullopt;
    constexpr double kMinuteMicroseconds = 60'000'000.0;
    constexpr int32_t kLongestQuarter = 0xFFFFFF;
    return std::min(RoundHalfEven(kMinuteMicroseconds / tempo), kLongestQuarter);
}

MidiTimeSignature TimeSignatureOf(int beats, int unit) {
    constexpr int kLargestUnitPower = 6;
    if (beats < 1 || beats > 255)
        return {};
    for (int power = 0; power <= kLargestUnitPower; ++power) {
        if (unit == 1 << power)
            return {beats, power};
    }
    return {};
}

StaffNote StaffPositionNote(int position) {
    if (position < 1 || position > 22)
        return {position, 6};
    // The letters descend from D at position 1, one degree a step, period 7.
    constexpr std::array<int, 7> kSemitones = {2, 0, 11, 9, 7, 5, 4}; // D C B A G F E
    const int semitone = kSemitones[(position - 1) % 7];
    // The staff sounds where the treble clef writes it: the C of the third space (9) is MIDI note 72.
    int octave = 4;
    if (position <= 2)
        octave = 7;
    else if (position <= 9)
        octave = 6;
    else if (position <= 16)
        octave = 5;
    return {semitone, octave};
}
