// The engraved music font (Emmentaler, from the LilyPond fonts) as glyph outlines.
#pragma once

#include <QGlyphRun>
#include <QPainterPath>
#include <QString>

// Code points of the glyphs the score uses, in the font's private area.
namespace music_glyph {
constexpr char16_t kWholeHead = 0xE0E8;
constexpr char16_t kHalfHead = 0xE0E9;
constexpr char16_t kBlackHead = 0xE0EA;
constexpr char16_t kQuarterRest = 0xE008;
constexpr char16_t kEighthRest = 0xE00B;
constexpr char16_t kSixteenthRest = 0xE00C;
constexpr char16_t kSharp = 0xE013;
constexpr char16_t kNatural = 0xE01D;
constexpr char16_t kFlat = 0xE021;
constexpr char16_t kTrebleClef = 0xE085;
constexpr char16_t kFlagUp8 = 0xE0D2;
constexpr char16_t kFlagUp16 = 0xE0D3;
constexpr char16_t kFlagDown8 = 0xE0DA;
constexpr char16_t kFlagDown16 = 0xE0DB;
} // namespace music_glyph

// The outline of one glyph, origin on the baseline, one font unit = 1/1000 of the em; empty when the font is
// missing. Figures '0'..'9' are the time-signature figures.
QPainterPath MusicGlyphPath(char16_t code);
// The advance of a glyph in the same units.
double MusicGlyphAdvance(char16_t code);
bool MusicFontFound();
// The glyph as text of the font registered with the application's font database, at `em` units to the em,
// origin at (0, 0): a PDF then embeds the font once instead of writing every outline. Empty without the font
// or without a running GUI application.
QGlyphRun MusicGlyphRun(char16_t code, double em);
// Where the font is looked for: the LilyPond font folders of the system.
QString MusicFontFile();
