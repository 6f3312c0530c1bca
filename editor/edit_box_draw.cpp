// DrawEditBox on any drawing surface.
#include "editor/edit_box_draw.h"

#include "core/note_buffer.h"
#include "core/staff_pitch.h"
#include "render/bend_depth.h"
#include "render/draw_text.h"
#include "render/drawing_scope.h"
#include "render/glyphs.h"
#include "render/layout_accidentals.h"

namespace {

constexpr int kHeadX = 100;

void DrawNote(DrawingScope& scope, const NoteBufferRecord& buffer, Surface& surface) {
    const int y = 60 * buffer.Position;
    // Stems go down above the middle line.
    const bool stemDown = buffer.Position < 10;
    switch (buffer.Kind) {
    case 0:
        DrawWhole(surface, kHeadX, y);
        break;
    case 1:
        DrawHalf(scope, surface, kHeadX, y, stemDown);
        break;
    case 2:
        DrawQuarter(scope, surface, kHeadX, y, stemDown);
        break;
    case 3:
        DrawEighth(scope, surface, kHeadX, y, stemDown, false);
        break;
    case 4:
        DrawSixteenth(scope, surface, kHeadX, y, stemDown, false);
        break;
    case 5:
        DrawGraceNote(surface, kHeadX, y);
        break;
    default:
        break;
    }
}

// Whether the note's bend is written as players write it, by marks after its holes (not a circle).
bool BendMarked(DrawingScope& scope, const NoteBufferRecord& buffer) {
    return buffer.Effect == 1 && !buffer.Slur && !buffer.Rest && scope.display.NotationType == 1;
}

// The alteration of the note being written: its own sign, else the one the layout found in force at its
// record.
int AlterOfBuffer(DrawingScope& scope, const NoteBufferRecord& buffer, int record) {
    if (const std::optional<int> own = AlterOfSign(buffer.Accidental)) {
        return *own;
    }
    return record >= 2 && record <= kLastRecord ? AlterInForce(scope.layout, record, buffer.Position) : 0;
}

// The depth of the bend after the holes ("4''" a whole step), in the effect's colour, as the score shows it.
void DrawBendMarks(DrawingScope& scope, const NoteBufferRecord& buffer, Surface& surface, int holesX,
                   int record) {
    const FontSpec font{QStringLiteral("Arial"), 10};
    const int semitones = BendSemitonesAt(scope.draw.BendDepths(), buffer.Holes, buffer.Breath,
                                          buffer.Position, AlterOfBuffer(scope, buffer, record));
    DrawText(scope.display, surface, BendMarks(semitones), holesX + surface.TextWidth(buffer.Holes, font),
             1200, font.name, font.size, false, scope.display.EffectColor, false);
}

// The breath mark and the holes; a slurred note repeats no tablature.
void DrawTablature(DrawingScope& scope, const NoteBufferRecord& buffer, Surface& surface, int record) {
    if (scope.display.NotationType == 1) {
        DrawArrow(scope, surface, buffer.Breath, 70, 1500, 0);
    } else if (scope.display.NotationType == 2 && buffer.Breath == 2) {
        DrawBendCircle(scope, surface, 10, 0);
    }
    // A single hole stands under the head, longer texts start at the left edge.
    const int x = buffer.Holes.size() <= 1 ? 60 : 0;
    DrawText(scope.display, surface, buffer.Holes, x, 1200, QStringLiteral("Arial"), 10, false, kBlack,
             false);
    if (BendMarked(scope, buffer)) {
        DrawBendMarks(scope, buffer, surface, x, record);
    }
}

void DrawStaffAndLedgers(const NoteBufferRecord& buffer, Surface& surface) {
    for (int y = 360; y <= 840; y += 120) {
        surface.Line(0, y, 500, y, kWindowTextColor);
    }
    if (buffer.Rest) {
        return;
    }
    const int p = buffer.Position;
    if (p < 3) {
        surface.Line(0, 120, 220, 120, kWindowTextColor);
    }
    if (p < 5) {
        surface.Line(0, 240, 220, 240, kWindowTextColor);
    }
    if (p > 15) {
        surface.Line(0, 960, 220, 960, kWindowTextColor);
    }
    if (p > 17) {
        surface.Line(0, 1080, 220, 1080, kWindowTextColor);
    }
}

} // namespace

bool EditBoxSeesThrough(DrawingScope& scope, const NoteBufferRecord& buffer, int record) {
    if (record < 2 || record > kLastRecord || buffer.Rest) {
        return false;
    }
    const bool grouped = buffer.Kind == 3 || buffer.Kind == 4 || buffer.Triplet;
    return grouped && scope.score.Partition[record] == EventRecordText(buffer);
}

void ClearEditBox(Surface& surface, Color background) {
    surface.SetBackColor(background);
    surface.Clear();
}

void DrawEditBox(DrawingScope& scope, const NoteBufferRecord& buffer, Surface& surface, Color background,
                 int record) {
    if (scope.core.ImportBusy) {
        return;
    }
    ClearEditBox(surface, background);
    if (EditBoxSeesThrough(scope, buffer, record < 0 ? scope.score.CurrentNote : record)) {
        return;
    }
    surface.SetPenWidth(scope.draw.PenWidth);
    if (buffer.Rest) {
        DrawRest(scope, surface, kHeadX, 0, buffer.Kind, true);
    } else {
        DrawNote(scope, buffer, surface);
    }
    const int edited = record < 0 ? scope.score.CurrentNote : record;
    if (!buffer.Rest && !buffer.Slur) {
        DrawTablature(scope, buffer, surface, edited);
    }
    if (buffer.Dotted) {
        DrawDot(surface, kHeadX, 60 * buffer.Position, buffer.Position);
    }
    if (!(buffer.Effect == 1 && buffer.Slur) && !BendMarked(scope, buffer)) {
        DrawEffect(scope, surface, buffer.Effect, 0, 0, 0, true, buffer.Position);
    }
    DrawStaffAndLedgers(buffer, surface);
}
