// The drawing of one record: note or rest or time signature, bar line, tablature, effects, slur, texts.
#include "render/draw_event.h"

#include "core/chords.h"
#include "core/event_record.h"
#include "core/loose_value.h"
#include "platform/engraving.h"
#include "render/beams.h"
#include "render/bend_depth.h"
#include "render/drawing_scope.h"
#include "render/event_geometry.h"
#include "render/event_text.h"
#include "render/glyphs.h"

namespace {

// The fields of one record as drawn, read once so that later reads of neighbours leave them alone.
// An event as it is drawn: its fields, the chord's name in place of the chord text.
using DrawnEvent = EventFields;

bool IsRecord(const ScoreState& score, int index) {
    return index >= 0 && index <= kLastRecord && !score.Partition[index].isEmpty();
}

// The name of the record's accompaniment chord; a chord that cannot be read shows no name.
QString ChordName(DrawingScope& scope, int index, const QString& chordText) {
    const LooseValue name = ChordTextPart(chordText, index, 0, scope.errors);
    return name.IsText() ? name.ToText() : QString();
}

// Reads the record as the split does; a field the record does not give draws as 0, false or empty,
// whatever an earlier record held there.
DrawnEvent ReadEvent(DrawingScope& scope, int index) {
    const EventFields fields = ReadEventRecord(scope.score.Partition[index], RecordReach::Split);
    if (fields.Truncated) {
        ExtractNoteAll(scope.score, index, scope.errors); // reports the over-long record as the split does
    }
    DrawnEvent e = fields;
    e.Chord = ChordName(scope, index, fields.Chord);
    return e;
}

bool IsTriplet(DrawingScope& scope, int index) {
    return ReadEventRecord(scope.score.Partition[index], RecordReach::Split).Triplet;
}

// Appends an eighth or sixteenth to the pending beam group, drawing the group first when it is full.
void JoinBeamGroup(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int headX, int headY) {
    EventDrawState& g = scope.eventDraw;
    if (g.BeamCount >= EventDrawState::BeamMax || (e.Triplet && g.BeamCount >= 3)) {
        DrawBeamGroup(scope, surface);
    }
    ++g.BeamCount;
    g.BeamX[g.BeamCount] = headX;
    g.BeamY[g.BeamCount] = headY;
    g.BeamKind[g.BeamCount] = e.Kind == KindCode(RecordKind::Croche) ? 1 : 2;
}

// The signature record: its figures, and the time signature the next layout counts with.
void DrawSignature(DrawingScope& scope, Surface& surface, DrawnEvent& e, int x, int lineTop) {
    const int beats = e.Position;
    const int unit = TextToInt(e.Holes).value_or(0);
    if (!e.Rest) {
        DrawTimeSignature(surface, x, lineTop, beats, unit);
    }
    scope.score.TimeSigBeats = int16_t(beats);
    scope.score.TimeSigUnit = int16_t(unit);
    // Field 2 is the beat unit and field 3 the key: neither is tablature.
    e.Holes.clear();
    e.Breath = 0;
}

// Draws the note of the record; true when it joined the pending beam group instead.
bool DrawNote(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int headX, int headY) {
    const bool stemDown = e.Position < 10;
    switch (e.Kind) {
    case 0:
        DrawWhole(surface, headX, headY);
        return false;
    case 1:
        DrawHalf(scope, surface, headX, headY, stemDown);
        return false;
    case 2:
        DrawQuarter(scope, surface, headX, headY, stemDown);
        return false;
    case 3:
    case 4:
        JoinBeamGroup(scope, surface, e, headX, headY);
        return true;
    case 5:
        DrawGraceNote(surface, headX, headY);
        return false;
    default:
        return false;
    }
}

void DrawAccidental(Surface& surface, int accidental, int x, int y) {
    switch (accidental) {
    case 1:
        DrawSharp(surface, x, y);
        break;
    case 2:
        DrawFlat(surface, x, y);
        break;
    case 3:
        DrawNatural(surface, x, y);
        break;
    default:
        break;
    }
}

// Draws the bar line that follows record i, if any; true when there is one.
bool DrawFollowingBarLine(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int i) {
    const auto& bars = scope.layout.BarPlace;
    const size_t next = size_t(i) + 1;
    if (next >= bars.size() || bars[next].X == 0) {
        return false;
    }
    DrawBarLine(scope, surface, bars[next].X, LineTop(scope.display, bars[next].Line), e.BarLine);
    scope.draw.StaffEndX = bars[next].X;
    return true;
}

void DrawLedgerLines(Surface& surface, int p, int x, int lineTop) {
    using namespace engraving;
    const int half = kWholeHead.width / 2 + kLedgerReach;
    const auto ledger = [&](int offset) {
        const int y = lineTop + offset;
        surface.FillRect(x + 100 - half, y - kLedgerLine / 2, x + 100 + half,
                         y + kLedgerLine - kLedgerLine / 2, kWindowTextColor);
    };
    if (p < 3) {
        ledger(120);
    }
    if (p < 5) {
        ledger(240);
    }
    if (p > 15) {
        ledger(960);
    }
    if (p > 17) {
        ledger(1080);
    }
}

// Collects triplet records; three of them, a plain record or a bar line draw the mark.
void TripletBookkeeping(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int i, bool barFollows) {
    EventDrawState& g = scope.eventDraw;
    if (e.Triplet) {
        if (g.TripletCount == 0) {
            g.TripletTop = 30000;
        }
        if (g.TripletCount < 3) {
            ++g.TripletCount;
            g.TripletList[g.TripletCount] = int16_t(i);
        }
        const int top = e.Position < 10 ? 60 * e.Position : 60 * e.Position - 330;
        if (top < g.TripletTop) {
            g.TripletTop = top;
        }
        if (g.TripletCount == 3) {
            DrawTripletMark(scope, surface);
        }
    } else {
        DrawTripletMark(scope, surface);
    }
    if (barFollows) {
        DrawTripletMark(scope, surface);
    }
}

constexpr int kHolesRow = 1200;
constexpr int kHolesSize = 10;

// The depth of a bend written after its holes as players write it ("3''" a whole step), in the effect's
// colour.
void DrawBendMarks(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int i, int holesX,
                   int lineTop) {
    const int semitones =
        BendSemitonesOf(scope.draw.BendDepths(), scope.layout, i, e.Holes, e.Breath, e.Position);
    const int holesWidth = surface.TextWidth(e.Holes, FontSpec{QStringLiteral("Arial"), kHolesSize});
    DrawArialText(scope, surface, BendMarks(semitones), holesX + holesWidth, lineTop + kHolesRow, kHolesSize,
                  false, scope.display.EffectColor, false);
}

// Hole numbers and breath arrows (or the chromatic marks), the effect and the hole text.
void DrawTablature(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int i, int x, int lineTop) {
    const DisplayState& display = scope.display;
    if (display.NotationType == 1) {
        DrawArrow(scope, surface, e.Breath, x + 70, lineTop + 1500, 0);
    } else if (display.NotationType == 2 && e.Breath == 2) {
        // In chromatic notation a circled hole number means draw.
        DrawBendCircle(scope, surface, x, lineTop);
    }
    const bool bent = i > 1 && e.Effect == 1 && !e.Slur;
    // A single digit is centred under the head.
    const int holesX = e.Holes.size() > 1 ? x : x + 60;
    if (bent && display.NotationType == 1) {
        DrawBendMarks(scope, surface, e, i, holesX, lineTop);
    } else if (i > 1 && e.Effect != 0 && !(e.Effect == 1 && e.Slur)) {
        DrawEffect(scope, surface, e.Effect, x, lineTop, i, false);
    }
    DrawArialText(scope, surface, e.Holes, holesX, lineTop + kHolesRow, kHolesSize, false,
                  display.TabDigitColor, false);
}

// The chord name in its colour above the staff; the performance text upright in the note colour, above the
// chord when there is one.
void DrawTextAbove(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int x, int lineTop) {
    constexpr int kChordRow = -200;
    constexpr int kTextRow = -420;
    if (!e.Chord.isEmpty()) {
        DrawArialText(scope, surface, e.Chord, x + 50, lineTop + kChordRow, 10, false,
                      scope.display.ChordTextColor, true);
    }
    if (!e.Text.isEmpty()) {
        DrawArialText(scope, surface, e.Text, x + 50, lineTop + (e.Chord.isEmpty() ? kChordRow : kTextRow),
                      10, false, kWindowTextColor, false);
    }
}

} // namespace

void DrawEvent(DrawingScope& scope, Surface& surface, int i) {
    if (!IsRecord(scope.score, i)) {
        return;
    }
    DrawnEvent e = ReadEvent(scope, i);
    const int x = scope.layout.EventPlace[i].X;
    const int lineTop = LineTop(scope.display, scope.layout.EventPlace[i].Line);
    const int p = e.Position;
    const int headX = x + 100;
    const int headY = lineTop + 60 * p;

    if (e.Triplet && IsRecord(scope.score, i - 1) && i - 1 >= 1 && !IsTriplet(scope, i - 1)) {
        DrawBeamGroup(scope, surface);
    }
    if (scope.layout.BeamStart[i] && !e.Triplet) {
        DrawBeamGroup(scope, surface);
    }

    bool joinedBeam = false;
    if (e.Kind == KindCode(RecordKind::Signature)) {
        DrawSignature(scope, surface, e, x, lineTop);
    } else if (!e.Rest) {
        joinedBeam = DrawNote(scope, surface, e, headX, headY);
    }
    if (e.Rest) {
        DrawRest(scope, surface, headX, lineTop, e.Kind);
    }
    DrawAccidental(surface, e.Accidental, x - 80, headY);
    const bool barFollows = DrawFollowingBarLine(scope, surface, e, i);
    if (!e.Rest && e.Kind >= KindCode(RecordKind::Ronde) && e.Kind <= KindCode(RecordKind::Appogiature)) {
        DrawLedgerLines(surface, p, x, lineTop);
    }
    if (!(joinedBeam && !barFollows)) {
        DrawBeamGroup(scope, surface);
    }
    if (e.Dotted) {
        DrawDot(surface, headX, headY, p);
    }
    TripletBookkeeping(scope, surface, e, i, barFollows);
    if (e.Slur) {
        // A slurred note repeats no tablature.
        e.Breath = 0;
        e.Holes.clear();
        DrawSlur(scope, surface, i - 1, i, 60 * p);
    }
    if (!e.Rest) {
        DrawTablature(scope, surface, e, i, x, lineTop);
    }
    DrawTextAbove(scope, surface, e, x, lineTop);
}
