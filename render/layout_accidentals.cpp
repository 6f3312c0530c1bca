// The accidentals in force per record, from the key signature and the signs written in the bar.
#include "render/layout_accidentals.h"

#include "core/score.h"

namespace {

constexpr int kSharp = 1;
constexpr int kFlat = 2;
constexpr int kNatural = 3;

// The same letter in the other order: the orders of sharps and flats run opposite ways.
int OtherOrder(int letter) {
    return 8 - letter;
}

} // namespace

void SetAccidentalsInEffect(LayoutState& layout, const LetterFlags& keySharps, const LetterFlags& keyFlats,
                            int index, int position, int sign) {
    LetterFlags& sharps = layout.SharpInEffect[index];
    LetterFlags& flats = layout.FlatInEffect[index];
    sharps[0] = false;
    flats[0] = false;
    for (int k = 1; k <= 7; ++k) {
        sharps[k] = keySharps[k] || layout.BarSharps[k];
        flats[k] = keyFlats[k] || layout.BarFlats[k];
    }
    // A sign written earlier in the bar replaces the key's sign of the same letter, and a natural
    // cancels both for its letter.
    for (int k = 1; k <= 7; ++k) {
        if (layout.BarSharps[k]) {
            flats[OtherOrder(k)] = false;
        }
        if (layout.BarFlats[OtherOrder(k)]) {
            sharps[k] = false;
        }
        if (layout.BarNaturals[k]) {
            sharps[k] = false;
            flats[OtherOrder(k)] = false;
        }
    }

    const int s = KeyLetterIndex(position, 1);
    const int f = KeyLetterIndex(position, 2);
    switch (sign) {
    case kSharp:
        sharps[s] = true;
        flats[f] = false;
        layout.BarSharps[s] = true;
        layout.BarFlats[f] = false;
        break;
    case kFlat:
        flats[f] = true;
        sharps[s] = false;
        layout.BarSharps[s] = false;
        layout.BarFlats[f] = true;
        break;
    case kNatural:
        sharps[s] = false;
        flats[f] = false;
        layout.BarSharps[s] = false;
        layout.BarFlats[f] = false;
        break;
    default:
        break;
    }
    // A natural applies to its own note and to the next note of its letter, across a bar line too.
    layout.BarNaturals[s] = sign == kNatural;
}

void CloseBarAccidentals(LayoutState& layout) {
    layout.BarSharps.fill(false);
    layout.BarFlats.fill(false);
}
