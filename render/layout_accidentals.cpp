// The accidentals in force per record, from the key signature and the signs written in the bar.
#include "render/layout_accidentals.h"

#include "core/score.h"

namespace {

constexpr int kSharp = 1;
constexpr int kFlat = 2;
constexpr int kNatural = 3;
constexpr uint8_t kLetters = 0xFE; // letters 1..7

uint8_t Mask(const LetterFlags& flags) {
    uint8_t mask = 0;
    for (int k = 0; k < 8; ++k) {
        mask |= flags[k] ? static_cast<uint8_t>(1u << k) : 0;
    }
    return mask;
}

constexpr std::array<LetterFlags, 256> kFlags = [] {
    std::array<LetterFlags, 256> table{};
    for (int mask = 0; mask < 256; ++mask) {
        for (int k = 0; k < 8; ++k) {
            table[mask][k] = (mask & (1 << k)) != 0;
        }
    }
    return table;
}();

const LetterFlags& Flags(uint8_t mask) {
    return kFlags[mask];
}

// The same letters in the other order: the orders of sharps and flats run opposite ways (k and 8 - k).
constexpr uint8_t Mirror(uint8_t mask) {
    uint8_t mirrored = 0;
    for (int k = 1; k <= 7; ++k) {
        if (mask & (1u << k)) {
            mirrored |= static_cast<uint8_t>(1u << (8 - k));
        }
    }
    return mirrored;
}

constexpr std::array<uint8_t, 256> kMirror = [] {
    std::array<uint8_t, 256> table{};
    for (int mask = 0; mask < 256; ++mask) {
        table[mask] = Mirror(static_cast<uint8_t>(mask));
    }
    return table;
}();

uint8_t Bit(int letter) {
    return static_cast<uint8_t>(1u << letter);
}

} // namespace

BarAccidentals::BarAccidentals(const LetterFlags& keySharps, const LetterFlags& keyFlats)
    : keySharps_(Mask(keySharps) & kLetters), keyFlats_(Mask(keyFlats) & kLetters) {
    for (int position = 0; position < kPositions; ++position) {
        sharpLetter_[position] = static_cast<uint8_t>(KeyLetterIndex(position, 1));
        flatLetter_[position] = static_cast<uint8_t>(KeyLetterIndex(position, 2));
    }
}

BarAccidentals::InEffect BarAccidentals::Apply(int position, int sign) {
    uint8_t sharps = keySharps_ | (sharps_ & kLetters);
    uint8_t flats = keyFlats_ | (flats_ & kLetters);
    // A sign written earlier in the bar replaces the key's sign of the same letter, and a natural
    // cancels both for its letter.
    sharps &= static_cast<uint8_t>(~(kMirror[flats_] | naturals_));
    flats &= static_cast<uint8_t>(~(kMirror[sharps_] | kMirror[naturals_]));

    const bool lettered = position >= 0 && position < kPositions;
    const int s = lettered ? sharpLetter_[position] : 0;
    const int f = lettered ? flatLetter_[position] : 0;
    switch (sign) {
    case kSharp:
        sharps |= Bit(s);
        flats &= static_cast<uint8_t>(~Bit(f));
        sharps_ |= Bit(s);
        flats_ &= static_cast<uint8_t>(~Bit(f));
        break;
    case kFlat:
        flats |= Bit(f);
        sharps &= static_cast<uint8_t>(~Bit(s));
        sharps_ &= static_cast<uint8_t>(~Bit(s));
        flats_ |= Bit(f);
        break;
    case kNatural:
        sharps &= static_cast<uint8_t>(~Bit(s));
        flats &= static_cast<uint8_t>(~Bit(f));
        sharps_ &= static_cast<uint8_t>(~Bit(s));
        flats_ &= static_cast<uint8_t>(~Bit(f));
        break;
    default:
        break;
    }
    // A natural applies to its own note and to the next note of its letter, across a bar line too.
    if (sign == kNatural) {
        naturals_ |= Bit(s);
    } else {
        naturals_ &= static_cast<uint8_t>(~Bit(s));
    }
    return {Flags(sharps), Flags(flats)};
}

void BarAccidentals::Store(LayoutState& layout) const {
    layout.BarSharps = Flags(sharps_);
    layout.BarFlats = Flags(flats_);
    layout.BarNaturals = Flags(naturals_);
}
