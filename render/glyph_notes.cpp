// Note heads, notes with their stems and flags, signs, dots, rests and the time-signature figures.
#include "core/arithmetic.h"
#include "platform/engraving.h"
#include "render/drawing_scope.h"
#include "render/glyphs.h"

#include <algorithm>

using namespace engraving;

namespace {

Picture HeadPicture(bool filled, int variant) {
    if (variant == 1) {
        return filled ? Picture::RondPleinNorm : Picture::RondVideNorm;
    }
    if (variant == 2) {
        return filled ? Picture::RondPleinInv : Picture::RondVideInv;
    }
    return filled ? Picture::RondPlein : Picture::RondVide;
}

const GlyphBox& HeadBox(bool filled, int variant) {
    if (filled) {
        return kBlackHead;
    }
    return variant == 0 ? kWholeHead : kHalfHead;
}

// A stem of the head centred at (x, y), one filled band in the note colour (the fore colour is whatever the
// last text left: a chord in green, a bar number in grey).
void DrawStem(DrawingScope& scope, Surface& surface, int x, int y, bool stemDown,
              const GlyphBox& head = kBlackHead) {
    const int left = StemLeft(x, stemDown, head.width);
    surface.FillRect(left, y, left + kStem, StemTip(scope, y, stemDown), kWindowTextColor);
}

// A lone eighth or sixteenth: its head, stem and flag.
void DrawFlagged(DrawingScope& scope, Surface& surface, int x, int y, bool stemDown, Picture upFlag,
                 Picture downFlag, const GlyphBox& upBox, const GlyphBox& downBox) {
    DrawNoteHead(surface, x, y, true, stemDown ? 2 : 1);
    DrawStem(scope, surface, x, y, stemDown);
    const int tip = StemTip(scope, y, stemDown);
    const int left = StemLeft(x, stemDown, kBlackHead.width);
    const GlyphBox& box = stemDown ? downBox : upBox;
    const Picture flag = stemDown ? downFlag : upFlag;
    surface.DrawPicture(flag, left + box.left, tip + box.top);
}

// A whole rest hangs from its line, a half rest sits on it: a block half a space thick.
void DrawRestBlock(Surface& surface, int x, int top) {
    surface.FillRect(x - 90, top, x + 90, top + kSpace / 2, kWindowTextColor);
}

void DrawRestGlyph(Surface& surface, Picture picture, const GlyphBox& box, int x, int y) {
    surface.DrawPicture(picture, x - box.width / 2, y + box.top);
}

} // namespace

int StemLeft(int x, bool stemDown, int headWidth) {
    return stemDown ? x - headWidth / 2 : x + headWidth / 2 - kStem;
}

int StemTip(DrawingScope& scope, int y, bool stemDown) {
    const int tip = stemDown ? y + kStemLength : y - kStemLength;
    const int lineHeight = scope.display.LineHeight;
    if (lineHeight <= 0) {
        return tip;
    }
    // A note on ledger lines reaches the middle line of its staff.
    const int offset = ResteP(y - scope.display.TopMargin, int16_t(lineHeight), scope.errors);
    const int middle = y - offset + kMiddleLine;
    return stemDown ? std::max(tip, middle) : std::min(tip, middle);
}

void DrawNoteHead(Surface& surface, int x, int y, bool Filled, int Variant) {
    const GlyphBox& box = HeadBox(Filled, Variant);
    surface.DrawPicture(HeadPicture(Filled, Variant), x - box.width / 2, y + box.top);
}

void DrawWhole(Surface& surface, int x, int y) {
    DrawNoteHead(surface, x, y, false, 0);
}

void DrawHalf(DrawingScope& scope, Surface& surface, int x, int y, bool StemDown) {
    DrawNoteHead(surface, x, y, false, StemDown ? 2 : 1);
    DrawStem(scope, surface, x, y, StemDown, kHalfHead);
}

void DrawQuarter(DrawingScope& scope, Surface& surface, int x, int y, bool StemDown) {
    DrawNoteHead(surface, x, y, true, 0);
    DrawStem(scope, surface, x, y, StemDown);
}

void DrawEighth(DrawingScope& scope, Surface& surface, int x, int y, bool StemDown, bool Beamed) {
    if (!Beamed) {
        DrawFlagged(scope, surface, x, y, StemDown, Picture::CrNorm, Picture::CrInv, kFlagUp8, kFlagDown8);
    }
}

void DrawSixteenth(DrawingScope& scope, Surface& surface, int x, int y, bool StemDown, bool Beamed) {
    if (!Beamed) {
        DrawFlagged(scope, surface, x, y, StemDown, Picture::DblCrNorm, Picture::DblCrInv, kFlagUp16,
                    kFlagDown16);
    }
}

void DrawGraceNote(Surface& surface, int x, int y) {
    surface.DrawPicture(Picture::Appogiature, x, y - 190);
}

// The sign ends a little left of the anchor, which stands just left of the head.
void DrawSharp(Surface& surface, int x, int y) {
    surface.DrawPicture(Picture::Dièse, x - kSharp.width + 60, y + kSharp.top);
}

void DrawFlat(Surface& surface, int x, int y) {
    surface.DrawPicture(Picture::Bémol, x - kFlat.width + 60, y + kFlat.top);
}

void DrawNatural(Surface& surface, int x, int y) {
    surface.DrawPicture(Picture::Bécar, x - kNatural.width + 60, y + kNatural.top);
}

void DrawDot(Surface& surface, int x, int y, int p) {
    const int lowered = (p % 2 == 0) ? 50 : 0;
    // In the note colour, like the stems, not in the colour the last text left.
    surface.Circle(x + 150, y + lowered, 20, kWindowTextColor);
}

void DrawRest(DrawingScope& scope, Surface& surface, int x, int lineTop, int kind, bool InEditBox) {
    // In the score the whole rest stands in the middle of the space the layout gave it; the half rest
    // stands at its beat.
    if (!InEditBox && kind == 0) {
        x += 5 * scope.score.BeatWidth;
    }
    const int middle = lineTop + kMiddleLine;
    switch (kind) {
    case 0:
        // From the fourth line.
        DrawRestBlock(surface, x, middle - kSpace);
        break;
    case 1:
        // On the middle line.
        DrawRestBlock(surface, x, middle - kSpace / 2);
        break;
    case 2:
        DrawRestGlyph(surface, Picture::Soupir, kQuarterRest, x, middle);
        break;
    case 3:
        DrawRestGlyph(surface, Picture::DmSoupir, kEighthRest, x, middle);
        break;
    case 4:
        DrawRestGlyph(surface, Picture::QuartSoupir, kSixteenthRest, x, middle);
        break;
    default:
        break;
    }
}

void DrawTimeSignature(Surface& surface, int x, int lineTop, int beats, int unit) {
    // Only the figures 1..16 have a picture; any other number is left out.
    if (beats >= 1 && beats <= 16) {
        surface.DrawPicture(SignaturePicture(beats), x, lineTop + 370);
    }
    if (unit >= 1 && unit <= 16) {
        surface.DrawPicture(SignaturePicture(unit), x, lineTop + 610);
    }
}
