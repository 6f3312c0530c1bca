// Written pitches of staff positions.
#include "core/staff_pitch.h"

#include <array>

namespace {

// Position 9 is C5: 5 octaves of 7 steps above C0.
constexpr int kDegreeOfPosition9 = 35;
constexpr std::array<int, 7> kStepSemitones = {0, 2, 4, 5, 7, 9, 11};

int FloorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int PositionOfDegree(int degree) {
    return 9 + kDegreeOfPosition9 - degree;
}

} // namespace

StaffStep StepOfPosition(int position) {
    const int degree = kDegreeOfPosition9 + 9 - position;
    const int octave = FloorDiv(degree, 7);
    return {degree - 7 * octave, octave};
}

int PitchOfPosition(int position, int alter) {
    const StaffStep s = StepOfPosition(position);
    return 12 * (s.octave + 1) + kStepSemitones[s.step] + alter;
}

std::optional<SpelledPitch> SpellPitch(int pitch, bool preferFlats, int highest, int lowest) {
    const int octave = FloorDiv(pitch, 12) - 1;
    const int semitone = pitch - 12 * (octave + 1);
    for (int step = 0; step < 7; ++step) {
        const int alter = semitone - kStepSemitones[step];
        if (alter != 0 && alter != (preferFlats ? -1 : 1)) {
            continue;
        }
        const int position = PositionOfDegree(7 * octave + step);
        if (position < highest || position > lowest) {
            return std::nullopt;
        }
        return SpelledPitch{position, alter};
    }
    return std::nullopt;
}

std::optional<int> AlterOfSign(int accidental) {
    switch (accidental) {
    case 1:
        return 1;
    case 2:
        return -1;
    case 3:
        return 0;
    default:
        return std::nullopt;
    }
}
