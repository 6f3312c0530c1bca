// The delivered tunings of a 10-hole diatonic harmonica in C, built from the pitch of each reed.
#pragma once

#include "brisforge/tuning_table.h"

#include <QString>
#include <array>
#include <vector>

namespace brisforge {

inline constexpr int kDiatonicHoles = 10;

// The reeds of one tuning, in semitones above the blow C of hole 1.
struct ReedLayout {
    QString name; // also the file name, without ".md"
    std::array<int, kDiatonicHoles> blow;
    std::array<int, kDiatonicHoles> draw;
};

std::vector<ReedLayout> StandardReedLayouts();

// The table of a layout: each hole's plain notes, and the bends of its higher reed, which bends down to
// one semitone above the lower reed; the table keeps the first two of them.
TuningValues TuningFromReeds(const ReedLayout& layout);

} // namespace brisforge
