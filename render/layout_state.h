// What the layout leaves behind for the drawing, the cursor, playback and export.
#pragma once

#include "core/score.h"
#include "render/layout_memo.h"
#include "render/layout_records.h"

#include <array>
#include <cstdint>
#include <vector>

// One flag per letter: entries 1..7 in the order of sharps (F C G D A E B) or of flats (B E A D G C F),
// entry 0 for notes whose staff position has no letter.
using LetterFlags = std::array<bool, 8>;

// Where a record stands: the x of its slot (the note head is 100 twips to the right) and its text line
// (1 = first staff line).
struct EventSlot {
    int32_t X = 0;
    int16_t Line = 0;
};

// The bar line drawn just before a record: its x (0 = no bar line there), its line and the running bar
// number (1 for the first bar line of the score).
struct BarSlot {
    int32_t X = 0;
    int16_t Line = 0;
    int16_t Number = 0;
};

struct LayoutState {
    // Indexed by record 0..5000.
    std::vector<EventSlot> EventPlace = std::vector<EventSlot>(kRecordCount);
    // Indexed by record 0..5001: entry i is the bar line after record i - 1, so the bar closed by
    // record 5000 has an entry too.
    std::vector<BarSlot> BarPlace = std::vector<BarSlot>(kRecordCount + 1);
    // True where a beam group must start.
    std::vector<bool> BeamStart = std::vector<bool>(kRecordCount);
    // Indexed [record][letter]: the sharps (sharp order) and flats (flat order) in force at each record.
    std::vector<LetterFlags> SharpInEffect = std::vector<LetterFlags>(kRecordCount);
    std::vector<LetterFlags> FlatInEffect = std::vector<LetterFlags>(kRecordCount);

    // 500 + 90 per sign of the key signature, and 20 per sign.
    int16_t KeySigWidth = 500;
    int16_t KeySigExtra = 0;
    int16_t LineCount = 0;
    // The last non-empty record and its line.
    int16_t LastEvent = 0;
    int16_t LastLine = 0;
    // The maximum of the score view's vertical scroll bar: LineCount - 1 after each complete layout.
    int16_t ScrollMaximum = 0;

    // Accidentals met earlier in the current bar, carried from record to record: sharps and naturals in
    // the order of sharps, flats in the order of flats.
    LetterFlags BarSharps{};
    LetterFlags BarFlats{};
    LetterFlags BarNaturals{};

    // The inputs of the last complete layout that reported nothing.
    LayoutInputs MadeFrom;
    // Indexed by record 0..5000: the fields each record read last gave.
    std::vector<PlacedRecord> ReadRecords = std::vector<PlacedRecord>(kRecordCount);
};

// The reset of a new score: no places, no bar lines, no beams, no accidentals in force, LastEvent 0
// and the width of an empty key signature. Bar numbers and LineCount are left as they are.
void ResetLayoutState(LayoutState& layout);
