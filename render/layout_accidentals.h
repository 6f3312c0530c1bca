// The sharps and flats in force at each record: the key, the signs written earlier in the bar, naturals.
#pragma once

#include "render/layout_state.h"

#include <array>
#include <cstdint>

// The bar accidental state of one layout, kept as letter masks (bit k for letter k) while the pass
// runs and handed back to BarSharps, BarFlats and BarNaturals by Store.
class BarAccidentals {
public:
    // Starts an empty bar state for a key.
    BarAccidentals(const LetterFlags& keySharps, const LetterFlags& keyFlats);

    // The letters sharpened and flattened for a note at staff position `position` written with `sign` (0
    // none, 1 sharp, 2 flat, 3 natural); the sign is then recorded in the bar state.
    struct InEffect {
        const LetterFlags& sharps;
        const LetterFlags& flats;
    };
    InEffect Apply(int position, int sign);
    // The same into SharpInEffect and FlatInEffect of record `index`.
    void Apply(LayoutState& layout, int index, int position, int sign) {
        const InEffect effect = Apply(position, sign);
        layout.SharpInEffect[index] = effect.sharps;
        layout.FlatInEffect[index] = effect.flats;
    }
    // A bar line ends the sharps and flats written in the bar; naturals carry on to the next note.
    void CloseBar() {
        sharps_ = 0;
        flats_ = 0;
    }
    // The naturals in force, in the order of sharps.
    uint8_t Naturals() const { return naturals_; }
    void SetNaturals(uint8_t naturals) { naturals_ = naturals; }
    void Store(LayoutState& layout) const;

private:
    uint8_t keySharps_;
    uint8_t keyFlats_;
    uint8_t sharps_ = 0;
    uint8_t flats_ = 0;
    uint8_t naturals_ = 0;
    // Letter ranks of staff positions 0..kPositions - 1 in the orders of sharps and flats.
    static constexpr int kPositions = 24;
    std::array<uint8_t, kPositions> sharpLetter_{};
    std::array<uint8_t, kPositions> flatLetter_{};
};
