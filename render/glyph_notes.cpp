// Note heads, notes with their stems and flags, signs, dots, rests and the time-signature figures.
#include "render/drawing_scope.h"
#include "render/glyphs.h"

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

// A stem drawn with the stem pen, the pen then put back. Stems are in the note colour: the fore colour is
// whatever the last text left (a chord in green, a bar number in grey).
void DrawStem(const DrawingScope& scope, Surface& surface, int x, int y1, int y2) {
    surface.SetPenWidth(scope.draw.StemPenWidth);
    surface.Line(x, y1, x, y2, kWindowTextColor);
    surface.SetPenWidth(scope.draw.PenWidth);
}

// A lone eighth or sixteenth: its flag picture, stem and head.
void DrawFlagged(const DrawingScope& scope, Surface& surface, int x, int y, bool stemDown, Picture upFlag,
                 Picture downFlag) {
    surface.SetPenWidth(scope.draw.StemPenWidth);
    if (stemDown) {
        surface.DrawPicture(downFlag, x - 65, y + 20);
        surface.Line(x - 70, y, x - 70, y + 330, kWindowTextColor);
        DrawNoteHead(surface, x, y, true, 2);
    } else {
        surface.DrawPicture(upFlag, x + 60, y - 330);
        surface.Line(x + 60, y, x + 60, y - 330, kWindowTextColor);
        DrawNoteHead(surface, x, y, true, 1);
    }
    surface.SetPenWidth(scope.draw.PenWidth);
}

// The six strokes of a whole or half rest.
void DrawRestBlock(Surface& surface, int x, int top) {
    for (int k = 0; k < 6; ++k) {
        surface.Line(x - 50, top + 5 * k, x + 50, top + 5 * k, kWindowTextColor);
    }
}

} // namespace

void DrawNoteHead(Surface& surface, int x, int y, bool Filled, int Variant) {
    surface.DrawPicture(HeadPicture(Filled, Variant), x - 75, y - 45);
}

void DrawWhole(Surface& surface, int x, int y) {
    DrawNoteHead(surface, x, y, false, 0);
}

void DrawHalf(const DrawingScope& scope, Surface& surface, int x, int y, bool StemDown) {
    if (StemDown) {
        DrawNoteHead(surface, x, y, false, 2);
        DrawStem(scope, surface, x - 70, y, y + 330);
    } else {
        DrawNoteHead(surface, x, y, false, 1);
        DrawStem(scope, surface, x + 60, y, y - 330);
    }
}

void DrawQuarter(const DrawingScope& scope, Surface& surface, int x, int y, bool StemDown) {
    DrawNoteHead(surface, x, y, true, 0);
    if (StemDown) {
        DrawStem(scope, surface, x - 60, y, y + 330);
    } else {
        DrawStem(scope, surface, x + 60, y, y - 330);
    }
}

void DrawEighth(const DrawingScope& scope, Surface& surface, int x, int y, bool StemDown, bool Beamed) {
    if (!Beamed) {
        DrawFlagged(scope, surface, x, y, StemDown, Picture::CrNorm, Picture::CrInv);
    }
}

void DrawSixteenth(const DrawingScope& scope, Surface& surface, int x, int y, bool StemDown, bool Beamed) {
    if (!Beamed) {
        DrawFlagged(scope, surface, x, y, StemDown, Picture::DblCrNorm, Picture::DblCrInv);
    }
}

void DrawGraceNote(Surface& surface, int x, int y) {
    surface.DrawPicture(Picture::Appogiature, x, y - 190);
}

void DrawSharp(Surface& surface, int x, int y) {
    surface.DrawPicture(Picture::Dièse, x - 60, y - 80);
}

void DrawFlat(Surface& surface, int x, int y) {
    surface.DrawPicture(Picture::Bémol, x - 30, y - 145);
}

void DrawNatural(Surface& surface, int x, int y) {
    surface.DrawPicture(Picture::Bécar, x - 30, y - 100);
}

void DrawDot(Surface& surface, int x, int y, int p) {
    const int lowered = (p % 2 == 0) ? 50 : 0;
    // In the note colour, like the stems, not in the colour the last text left.
    surface.Circle(x + 150, y + lowered, 10, kWindowTextColor);
}

void DrawRest(const DrawingScope& scope, Surface& surface, int x, int lineTop, int kind, bool InEditBox) {
    // In the score the long rests stand in the middle of the space the layout gave them.
    if (!InEditBox && kind == 0) {
        x += 5 * scope.score.BeatWidth;
    } else if (!InEditBox && kind == 1) {
        x += 3 * scope.score.BeatWidth;
    }
    switch (kind) {
    case 0:
        DrawRestBlock(surface, x, lineTop + 500);
        break;
    case 1:
        DrawRestBlock(surface, x, lineTop + 560);
        break;
    case 2:
        surface.DrawPicture(Picture::Soupir, x - 40, lineTop + 440);
        break;
    case 3:
        surface.DrawPicture(Picture::DmSoupir, x - 40, lineTop + 500);
        break;
    case 4:
        surface.DrawPicture(Picture::QuartSoupir, x - 40, lineTop + 500);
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
