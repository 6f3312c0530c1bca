// Spelling sounding pitches for a key and placing them on the staff.
#include "midi_import/spelling.h"

#include "core/score.h"

#include <array>
#include <cstdlib>

namespace {

// The semitone of each letter from C.
constexpr std::array<int, 7> kNatural = {0, 2, 4, 5, 7, 9, 11};
// The letters (C = 0) of the order of sharps F C G D A E B; the flats run the other way.
constexpr std::array<int, 7> kSharpOrder = {3, 0, 4, 1, 5, 2, 6};
// Position 9 is the C of octave 6 in MIDI numbering (note 72).
constexpr int kMiddlePosition = 9;
// Degrees count letters upward from the C of pitch 0, seven to an octave. Pitch 72 lies six
// octaves up, so its degree is 42 and pairs with position 9.
constexpr int kMiddleDegree = 6 * 7;
constexpr int kOctavePositions = 7;

// The loop stops at seven signs even for a larger `fifths`. With -1 it reads index 6, letter 6, so
// B is the first flat.
int KeyAlteration(int letter, int fifths) {
    for (int i = 0; i < std::abs(fifths) && i < 7; ++i) {
        const int altered =
            fifths > 0 ? kSharpOrder[static_cast<size_t>(i)] : kSharpOrder[static_cast<size_t>(6 - i)];
        if (altered == letter) {
            return fifths > 0 ? 1 : -1;
        }
    }
    return 0;
}

// C++ gives a negative remainder for a negative `a`. C lowered by one is -1, which must become 11
// to match a pitch class.
int Mod(int a, int b) {
    return ((a % b) + b) % b;
}

// The letter (C = 0) that spells pitch class `pc` with `alteration`, or -1.
int LetterOf(int pc, int alteration) {
    for (int letter = 0; letter < 7; ++letter) {
        if (Mod(kNatural[static_cast<size_t>(letter)] + alteration, 12) == pc) {
            return letter;
        }
    }
    return -1;
}

// The alteration comes off before the octave is taken, so a letter stays in its own octave. Pitch
// 71 as C flat gives (71 + 1 - 0) / 12 = 6 and position 9; as B natural it gives octave 5 and
// position 10. `letter` must come from LetterOf for the same alteration, which makes the division
// exact. The position may lie outside 1..18.
Spelled Place(int pitch, int letter, int alteration) {
    const int octave = (pitch - alteration - kNatural[static_cast<size_t>(letter)]) / 12;
    const int degree = octave * 7 + letter;
    return {kMiddlePosition - (degree - kMiddleDegree), alteration};
}

bool Inside(int position) {
    return position >= kHighestStaffPosition && position <= kLowestStaffPosition;
}

} // namespace

Spelled SpellPitch(int pitch, int fifths) {
    const int pc = Mod(pitch, 12);
    for (const int alteration : {0, 1, -1}) {
        const int letter = LetterOf(pc, alteration);
        if (letter >= 0 && KeyAlteration(letter, fifths) == alteration) {
            return Place(pitch, letter, alteration);
        }
    }
    // The key has no such note, so a natural letter comes first: F in a key of one sharp stays F,
    // and SignWriter then finds its sign.
    if (const int natural = LetterOf(pc, 0); natural >= 0) {
        return Place(pitch, natural, 0);
    }
    // Only the five pitch classes between naturals get here, and each has a letter on both sides,
    // so LetterOf cannot fail. Pitch 73 becomes C sharp at position 9 with `fifths` 0, D flat at
    // position 8 with -1.
    const int alteration = fifths < 0 ? -1 : 1;
    return Place(pitch, LetterOf(pc, alteration), alteration);
}

std::optional<Spelled> SpellPitchWith(int pitch, int alteration) {
    const int letter = LetterOf(Mod(pitch, 12), alteration);
    if (letter < 0) {
        return std::nullopt;
    }
    return Place(pitch, letter, alteration);
}

int PitchOfSpelled(const Spelled& spelled) {
    const int degree = kMiddleDegree + kMiddlePosition - spelled.position;
    // Rounds down for negative degrees too: degree -1 gives octave -1 and letter 6. Plain division
    // would give letter -1, outside the table.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int letter = degree - 7 * octave;
    return 12 * octave + kNatural[static_cast<size_t>(letter)] + spelled.alteration;
}

QString KeyDigits(int fifths) {
    QString digits;
    for (int i = 0; i < 7; ++i) {
        digits.append(i < std::abs(fifths) ? (fifths > 0 ? QLatin1Char('1') : QLatin1Char('2'))
                                           : QLatin1Char('0'));
    }
    return digits;
}

int OctaveShiftInto(const std::vector<int>& positions) {
    int best = 0;
    size_t bestInside = 0;
    // Smaller moves come first, and up before down. As only a strictly better count replaces
    // `best`, this order settles ties, and an empty list gives 0.
    for (const int shift : {0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6, -6}) {
        size_t inside = 0;
        for (const int p : positions) {
            // Positions grow downward, so moving up subtracts: 20 and 22 shifted by 1 become 13
            // and 15.
            inside += Inside(p - kOctavePositions * shift) ? 1 : 0;
        }
        if (inside > bestInside) {
            best = shift;
            bestInside = inside;
        }
    }
    return best;
}

int FoldIntoStaff(int position) {
    while (position < kHighestStaffPosition) {
        position += kOctavePositions;
    }
    while (position > kLowestStaffPosition) {
        position -= kOctavePositions;
    }
    return position;
}

namespace {

// Entry 0 stays false. A negative count sets nothing, so the constructor can pass `fifths` and
// `-fifths` and fill at most one of the two sets.
LetterFlags SharpFlags(int fifths) {
    LetterFlags flags{};
    for (int k = 1; k <= 7 && k <= fifths; ++k) {
        flags[static_cast<size_t>(k)] = true;
    }
    return flags;
}

} // namespace

SignWriter::SignWriter(int fifths) : bar_(SharpFlags(fifths), SharpFlags(-fifths)) {}

int SignWriter::SignFor(const Spelled& spelled) {
    const auto alterationWith = [&](int sign) {
        // Tried on a copy, so that only the sign finally chosen enters the bar's state.
        BarAccidentals trial = bar_;
        const BarAccidentals::InEffect effect = trial.Apply(spelled.position, sign);
        const bool sharp = effect.sharps[static_cast<size_t>(KeyLetterIndex(spelled.position, 1))];
        const bool flat = effect.flats[static_cast<size_t>(KeyLetterIndex(spelled.position, 2))];
        return (sharp ? 1 : 0) - (flat ? 1 : 0);
    };
    int sign = 0;
    if (alterationWith(0) != spelled.alteration) {
        sign = spelled.alteration > 0 ? 1 : spelled.alteration < 0 ? 2 : 3;
    }
    bar_.Apply(spelled.position, sign);
    return sign;
}

void SignWriter::Rest(int position) {
    bar_.Apply(position, 0);
}
