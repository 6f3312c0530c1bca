// The delivered tunings: Richter and its common variants.
#include "brisforge/tunings/standard_tunings.h"

namespace brisforge {

namespace {

// C 1 ... B 12 whatever the octave.
qint16 PitchValue(int semitones) {
    return qint16(semitones % 12 + 1);
}

// Bend depth 1 and 2 of a reed sounding `higher`, above a reed sounding `lower`; 0 where none exists.
std::array<qint16, 2> Bends(int higher, int lower) {
    std::array<qint16, 2> bends{};
    for (int depth = 1; depth <= 2; ++depth) {
        if (higher - depth > lower) {
            bends[depth - 1] = PitchValue(higher - depth);
        }
    }
    return bends;
}

ReedLayout Richter() {
    return {"Richter", {0, 4, 7, 12, 16, 19, 24, 28, 31, 36}, {2, 7, 11, 14, 17, 21, 23, 26, 29, 33}};
}

} // namespace

std::vector<ReedLayout> StandardReedLayouts() {
    ReedLayout paddy = Richter();
    paddy.name = "Paddy Richter";
    paddy.blow[2] = 9; // blow 3 raised from G to A

    ReedLayout country = Richter();
    country.name = "Country";
    country.draw[4] = 18; // draw 5 raised from F to F#

    ReedLayout minor = {"Natural Minor",
                        {0, 3, 7, 12, 15, 19, 24, 27, 31, 36},   // C Eb G C Eb G C Eb G C
                        {2, 7, 10, 14, 17, 21, 22, 26, 29, 33}}; // D G Bb D F A Bb D F A

    ReedLayout melody = {"Melody Maker",
                         {0, 4, 9, 12, 16, 19, 24, 28, 31, 36},   // C E A C E G C E G C
                         {2, 7, 11, 14, 18, 21, 23, 26, 30, 33}}; // D G B D F# A B D F# A

    return {Richter(), paddy, country, minor, melody};
}

TuningValues TuningFromReeds(const ReedLayout& layout) {
    TuningValues table;
    for (int hole = 1; hole <= kDiatonicHoles; ++hole) {
        const int blow = layout.blow[hole - 1];
        const int draw = layout.draw[hole - 1];
        table.Set(hole, NoteS, PitchValue(blow));
        table.Set(hole, NoteA, PitchValue(draw));
        if (draw > blow) {
            const auto bends = Bends(draw, blow);
            table.Set(hole, NoteAb, bends[0]);
            table.Set(hole, NoteAbb, bends[1]);
        } else {
            const auto bends = Bends(blow, draw);
            table.Set(hole, NoteSb, bends[0]);
            table.Set(hole, NoteSbb, bends[1]);
        }
    }
    return table;
}

} // namespace brisforge
