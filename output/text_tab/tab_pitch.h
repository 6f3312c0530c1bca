// The pitches the harmonica model gives the holes of a tab note, as the staff writes them.
#pragma once

#include "core/staff_pitch.h"

#include <QString>
#include <array>
#include <optional>

struct ModelState;

struct TabKey {
    const std::array<bool, 8>& KeySharps;
    const std::array<bool, 8>& KeyFlats;
};

// The alteration the key gives position `position`, or that `accidental` (0 none, 1 sharp, 2 flat,
// 3 natural) writes over it.
int AlterWritten(const TabKey& key, int position, int accidental);

struct LayoutState;
// The alteration (-1, 0, +1) the layout found in force at record `index` for staff position `position`.
int AlterInForce(const LayoutState& layout, int index, int position);

// The unbent note the model plays with `holes` and `breath`, through auto-note (the model's results
// change); nothing when the model has none.
std::optional<SpelledPitch> UnbentNote(ModelState& model, const TabKey& key, const QString& holes,
                                       int breath);

// The semitones a bent note at `pitch` lies under its hole's unbent note; 1 when the model does not
// tell (no unbent note, or one that is not higher).
int BendDepth(ModelState& model, const TabKey& key, const QString& holes, int breath, int pitch);
