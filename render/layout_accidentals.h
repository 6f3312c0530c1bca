// The sharps and flats in force at each record: the key, the signs written earlier in the bar, naturals.
#pragma once

#include "render/layout_state.h"

// Fills SharpInEffect and FlatInEffect of record `index` for a note at staff position `position`
// written with `sign` (0 none, 1 sharp, 2 flat, 3 natural), then records the sign in the bar state.
void SetAccidentalsInEffect(LayoutState& layout, const LetterFlags& keySharps, const LetterFlags& keyFlats,
                            int index, int position, int sign);
// A bar line ends the sharps and flats written in the bar; naturals carry on to the next note.
void CloseBarAccidentals(LayoutState& layout);
