// The drawing of one record: note or rest or time signature, bar line, tablature, effects, slur, texts.
#include "render/draw_event.h"

#include "core/chords.h"
#include "core/event_record.h"
#include "core/loose_value.h"
#include "platform/engraving.h"
#include "render/beams.h"
#include "render/drawing_scope.h"
#include "render/event_geometry.h"
#include "render/event_text.h"
#include "render/glyphs.h"

namespace {

// The fields of one record as drawn, read once so that later reads of neighbours leave them alone.
struct DrawnEvent {
    int kind = 0;
    int position = 0;
    QString holes;
    int breath = 0;
    int accidental = 0;
    bool dotted = false;
    bool rest = false;
    bool triplet = false;
    QString text;
    int effect = 0;
    int barLine = 0;
    QString chord;
    bool slur = false;
};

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
    DrawnEvent e;
    e.kind = fields.Kind;
    e.position = fields.Position;
    e.holes = fields.Holes;
    e.breath = fields.Breath;
    e.accidental = fields.Accidental;
    e.dotted = fields.Dotted;
    e.rest = fields.Rest;
    e.triplet = fields.Triplet;
    e.text = fields.Text;
    e.effect = fields.Effect;
    e.barLine = fields.BarLine;
    e.chord = ChordName(scope, index, fields.Chord);
    e.slur = fields.Slur;
    return e;
}

bool IsTriplet(const DrawingScope& scope, int index) {
    return ReadEventRecord(scope.score.Partition[index], RecordReach::Split).Triplet;
}

// Appends an eighth or sixteenth to the pending beam group, drawing the group first when it is full.
void JoinBeamGroup(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int headX, int headY) {
    EventDrawState& g = scope.eventDraw;
    if (g.BeamCount >= EventDrawState::BeamMax || (e.triplet && g.BeamCount >= 3)) {
        DrawBeamGroup(scope, surface);
    }
    ++g.BeamCount;
    g.BeamX[g.BeamCount] = headX;
    g.BeamY[g.BeamCount] = headY;
    g.BeamKind[g.BeamCount] = e.kind == 3 ? 1 : 2;
}

// The signature record: its figures, and the time signature the next layout counts with.
void DrawSignature(DrawingScope& scope, Surface& surface, DrawnEvent& e, int x, int lineTop) {
    const int beats = e.position;
    const int unit = TextToInt(e.holes).value_or(0);
    if (!e.rest) {
        DrawTimeSignature(surface, x, lineTop, beats, unit);
    }
    scope.score.TimeSigBeats = int16_t(beats);
    scope.score.TimeSigUnit = int16_t(unit);
    // Field 2 is the beat unit and field 3 the key: neither is tablature.
    e.holes.clear();
    e.breath = 0;
}

// Draws the note of the record; true when it joined the pending beam group instead.
bool DrawNote(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int headX, int headY) {
    const bool stemDown = e.position < 10;
    switch (e.kind) {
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
    DrawBarLine(scope, surface, bars[next].X, LineTop(scope.display, bars[next].Line), e.barLine);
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
    if (e.triplet) {
        if (g.TripletCount == 0) {
            g.TripletTop = 30000;
        }
        if (g.TripletCount < 3) {
            ++g.TripletCount;
            g.TripletList[g.TripletCount] = int16_t(i);
        }
        const int top = e.position < 10 ? 60 * e.position : 60 * e.position - 330;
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

// Hole numbers and breath arrows (or the chromatic marks), the effect and the hole text.
void DrawTablature(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int i, int x, int lineTop) {
    const DisplayState& display = scope.display;
    if (display.NotationType == 1) {
        DrawArrow(scope, surface, e.breath, x + 70, lineTop + 1500, 0);
    } else if (display.NotationType == 2 && e.breath == 2) {
        // In chromatic notation a circled hole number means draw.
        DrawBendCircle(scope, surface, x, lineTop);
    }
    if (i > 1 && e.effect != 0 && !(e.effect == 1 && e.slur)) {
        DrawEffect(scope, surface, e.effect, x, lineTop, i, false);
    }
    // A single digit is centred under the head.
    const int holesX = e.holes.size() > 1 ? x : x + 60;
    DrawArialText(scope, surface, e.holes, holesX, lineTop + 1200, 10, false, display.TabDigitColor, false);
}

// The chord name in its colour above the staff; the performance text upright in the note colour, above the
// chord when there is one.
void DrawTextAbove(DrawingScope& scope, Surface& surface, const DrawnEvent& e, int x, int lineTop) {
    constexpr int kChordRow = -200;
    constexpr int kTextRow = -420;
    if (!e.chord.isEmpty()) {
        DrawArialText(scope, surface, e.chord, x + 50, lineTop + kChordRow, 10, false,
                      scope.display.ChordTextColor, true);
    }
    if (!e.text.isEmpty()) {
        DrawArialText(scope, surface, e.text, x + 50, lineTop + (e.chord.isEmpty() ? kChordRow : kTextRow),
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
    const int p = e.position;
    const int headX = x + 100;
    const int headY = lineTop + 60 * p;

    if (e.triplet && IsRecord(scope.score, i - 1) && i - 1 >= 1 && !IsTriplet(scope, i - 1)) {
        DrawBeamGroup(scope, surface);
    }
    if (scope.layout.BeamStart[i] && !e.triplet) {
        DrawBeamGroup(scope, surface);
    }

    bool joinedBeam = false;
    if (e.kind == KindCode(RecordKind::Signature)) {
        DrawSignature(scope, surface, e, x, lineTop);
    } else if (!e.rest) {
        joinedBeam = DrawNote(scope, surface, e, headX, headY);
    }
    if (e.rest) {
        DrawRest(scope, surface, headX, lineTop, e.kind);
    }
    DrawAccidental(surface, e.accidental, x - 80, headY);
    const bool barFollows = DrawFollowingBarLine(scope, surface, e, i);
    if (!e.rest && e.kind >= 0 && e.kind <= 5) {
        DrawLedgerLines(surface, p, x, lineTop);
    }
    if (!(joinedBeam && !barFollows)) {
        DrawBeamGroup(scope, surface);
    }
    if (e.dotted) {
        DrawDot(surface, headX, headY, p);
    }
    TripletBookkeeping(scope, surface, e, i, barFollows);
    if (e.slur) {
        // A slurred note repeats no tablature.
        e.breath = 0;
        e.holes.clear();
        DrawSlur(scope, surface, i - 1, i, 60 * p);
    }
    if (!e.rest) {
        DrawTablature(scope, surface, e, i, x, lineTop);
    }
    DrawTextAbove(scope, surface, e, x, lineTop);
}
