// The engraver's proportions of the printed page, in twips of a staff space of 120 (the SMuFL defaults).
#pragma once

namespace engraving {

constexpr int kSpace = 120;
// Line thicknesses.
constexpr int kStaffLine = 16;  // 0.13 space
constexpr int kStem = 14;       // 0.12 space
constexpr int kLedgerLine = 19; // 0.16 space
constexpr int kThinBar = 19;    // 0.16 space
constexpr int kThickBar = 60;   // 0.5 space
// Thin and thick strokes of a phrase bar stand this far apart (0.4 space between them).
constexpr int kBarGap = 48;
constexpr int kStemLength = 420; // 3.5 spaces
constexpr int kBeam = 60;        // 0.5 space
constexpr int kBeamGap = 30;     // 0.25 space
// A tie is this thick in its middle.
constexpr int kTieMiddle = 24; // 0.2 space
// A ledger line reaches this far past each side of the head.
constexpr int kLedgerReach = 40;
// The middle line of the staff below the line top, where stems of notes on ledger lines reach.
constexpr int kMiddleLine = 600;
// The music font's em: four staff spaces.
constexpr int kMusicEm = 4 * kSpace;

// Where a glyph of the music font inks at its design size: its box relative to the glyph's origin (the
// staff position it is set on), in twips. The pictures of these glyphs hold exactly this box.
struct GlyphBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// Emmentaler's glyphs at four spaces to the em.
constexpr GlyphBox kBlackHead{0, -65, 156, 131};
constexpr GlyphBox kHalfHead{0, -65, 165, 131};
constexpr GlyphBox kWholeHead{0, -65, 236, 131};
constexpr GlyphBox kSharp{0, -180, 132, 360};
constexpr GlyphBox kFlat{-13, -223, 109, 301};
constexpr GlyphBox kNatural{-3, -183, 87, 367};
constexpr GlyphBox kQuarterRest{-11, -190, 128, 344};
constexpr GlyphBox kEighthRest{-1, -98, 121, 223};
constexpr GlyphBox kSixteenthRest{-12, -98, 156, 343};
constexpr GlyphBox kTrebleClef{1, -574, 309, 879};
constexpr GlyphBox kFlagUp8{-8, 0, 107, 361};
constexpr GlyphBox kFlagUp16{-8, 0, 107, 421};
constexpr GlyphBox kFlagDown8{-8, -336, 136, 336};
constexpr GlyphBox kFlagDown16{-8, -361, 136, 361};

} // namespace engraving
