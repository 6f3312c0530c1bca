// The beam groups of eighths and sixteenths and the triplet marks.
#include "render/beams.h"

#include "core/arithmetic.h"
#include "platform/engraving.h"
#include "render/drawing_scope.h"
#include "render/event_geometry.h"
#include "render/event_text.h"
#include "render/glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr double kSlopeLimit = 0.25;
// A head closer than this to the trial beam line would have too short a stem: the beam is made flat. The
// same share of the stem (two thirds) as in the original 240 of 350.
constexpr double kFlattenWithin = 288;

void EmptyBeamGroup(EventDrawState& group) {
    group.BeamCount = 0;
    group.BeamX.fill(0);
    group.BeamY.fill(0);
    group.BeamKind.fill(0);
}

// The head of a note that stands alone: it keeps its flag.
void DrawLoneNote(DrawingScope& scope, Surface& surface, bool stemDown) {
    const EventDrawState& g = scope.eventDraw;
    if (g.BeamKind[1] == 2) {
        DrawSixteenth(scope, surface, g.BeamX[1], g.BeamY[1], stemDown, false);
    } else {
        DrawEighth(scope, surface, g.BeamX[1], g.BeamY[1], stemDown, false);
    }
}

// The beam line y = s x + c, through the stem tips (the beam's outer edge).
struct BeamLine {
    double s = 0;
    double c = 0;
    double At(double x) const { return s * x + c; }
};

// The heads of a group, entries 1..n as in the pending group.
struct GroupHeads {
    const int32_t* x;
    const int32_t* y;
    int n;
};

// The centre of the stem of a head at x.
int StemCentre(int x, bool stemDown) {
    return StemLeft(x, stemDown, engraving::kBlackHead.width) + engraving::kStem / 2;
}

void HighAndLow(const GroupHeads& h, int& iHigh, int& iLow) {
    iHigh = 1;
    iLow = 1;
    for (int k = 2; k <= h.n; ++k) {
        if (h.y[k] < h.y[iHigh]) {
            iHigh = k;
        }
        if (h.y[k] > h.y[iLow]) {
            iLow = k;
        }
    }
}

// Stems go down when the highest head is further above the middle line than the lowest is below it.
bool StemsDown(DrawingScope& scope, const GroupHeads& h) {
    int iHigh = 1;
    int iLow = 1;
    HighAndLow(h, iHigh, iLow);
    const int lineHeight = scope.display.LineHeight;
    const int highOffset = ResteP(h.y[iHigh] - scope.display.TopMargin, int16_t(lineHeight), scope.errors);
    const int lowOffset = ResteP(h.y[iLow] - scope.display.TopMargin, int16_t(lineHeight), scope.errors);
    return 600 - highOffset > lowOffset - 600;
}

// Slope follows the melody within the limits; a note too close to the trial line flattens the beam. Every
// stem is then at least as long as a lone note's: three and a half spaces, to the middle line from ledger
// lines.
BeamLine PlaceBeam(DrawingScope& scope, const GroupHeads& h, bool stemDown) {
    int iHigh = 1;
    int iLow = 1;
    HighAndLow(h, iHigh, iLow);
    const auto x = [&](int k) { return double(StemCentre(h.x[k], stemDown)); };
    const auto y = [&](int k) { return double(h.y[k]); };
    BeamLine beam;
    if (h.x[h.n] != h.x[1]) {
        beam.s = (y(iLow) - y(iHigh)) / (x(h.n) - x(1));
    }
    if (iHigh >= iLow) {
        beam.s = -beam.s;
    }
    beam.s = std::clamp(beam.s, -kSlopeLimit, kSlopeLimit);
    const double toBeam = stemDown ? engraving::kStemLength : -engraving::kStemLength;
    beam.c = y(iHigh) + toBeam - beam.s * x(iHigh);
    for (int k = 1; k <= h.n; ++k) {
        if (std::fabs(beam.At(x(k)) - y(k)) < kFlattenWithin) {
            beam.s = 0;
        }
    }
    for (int k = 1; k <= h.n; ++k) {
        const double c = StemTip(scope, h.y[k], stemDown) - beam.s * x(k);
        beam.c = k == 1 ? c : (stemDown ? std::max(beam.c, c) : std::min(beam.c, c));
    }
    return beam;
}

// A beam from stem centre x1 to stem centre x2 (their outer edges included), `inset` from the beam line
// towards the heads: one filled shape.
void FillBeam(Surface& surface, const BeamLine& beam, int x1, int x2, int inset, bool stemDown) {
    const int half = engraving::kStem / 2;
    const int a = x1 - half;
    const int b = x2 + half;
    const int toHeads = stemDown ? -1 : 1;
    const int near = toHeads * (inset + engraving::kBeam);
    const int far = toHeads * inset;
    const std::array<TwipPoint, 4> shape{{{a, Twips(beam.At(a) + far)},
                                          {b, Twips(beam.At(b) + far)},
                                          {b, Twips(beam.At(b) + near)},
                                          {a, Twips(beam.At(a) + near)}}};
    surface.Fill(shape, kWindowTextColor);
}

void DrawBeamStems(DrawingScope& scope, Surface& surface, const BeamLine& beam, bool stemDown) {
    const EventDrawState& g = scope.eventDraw;
    for (int k = 1; k <= g.BeamCount; ++k) {
        const int left = StemLeft(g.BeamX[k], stemDown, engraving::kBlackHead.width);
        const int tip = Twips(beam.At(StemCentre(g.BeamX[k], stemDown)));
        surface.FillRect(left, g.BeamY[k], left + engraving::kStem, tip, kWindowTextColor);
    }
}

// The second beams: one shape over each run of sixteenths; a sixteenth alone beside an eighth gets a stub
// towards it (towards the one before when both sides are eighths).
void DrawSecondBeams(DrawingScope& scope, Surface& surface, const BeamLine& beam, bool stemDown) {
    const EventDrawState& g = scope.eventDraw;
    const int n = g.BeamCount;
    const int inset = engraving::kBeam + engraving::kBeamGap;
    for (int k = 1; k <= n; ++k) {
        if (g.BeamKind[k] != 2) {
            continue;
        }
        int last = k;
        while (last + 1 <= n && g.BeamKind[last + 1] == 2) {
            ++last;
        }
        const int from = StemCentre(g.BeamX[k], stemDown);
        if (last > k) {
            FillBeam(surface, beam, from, StemCentre(g.BeamX[last], stemDown), inset, stemDown);
            k = last;
            continue;
        }
        const int stub = std::max(engraving::kStem, std::min(engraving::kSpace, scope.score.BeatWidth / 2));
        if (g.BeamKind[k - 1] == 1) {
            FillBeam(surface, beam, from - stub, from, inset, stemDown);
        } else if (g.BeamKind[k + 1] == 1) {
            FillBeam(surface, beam, from, from + stub, inset, stemDown);
        }
    }
}

} // namespace

void DrawBeamGroup(DrawingScope& scope, Surface& surface) {
    EventDrawState& g = scope.eventDraw;
    if (g.BeamCount <= 0) {
        EmptyBeamGroup(g);
        return;
    }
    g.BeamCount = std::min<int16_t>(g.BeamCount, EventDrawState::BeamMax);
    const GroupHeads heads{g.BeamX.data(), g.BeamY.data(), g.BeamCount};
    const bool stemDown = StemsDown(scope, heads);
    if (g.BeamCount == 1) {
        DrawLoneNote(scope, surface, stemDown);
    } else {
        for (int k = 1; k <= g.BeamCount; ++k) {
            DrawNoteHead(surface, g.BeamX[k], g.BeamY[k], true, stemDown ? 2 : 1);
        }
        const BeamLine beam = PlaceBeam(scope, heads, stemDown);
        DrawBeamStems(scope, surface, beam, stemDown);
        FillBeam(surface, beam, StemCentre(g.BeamX[1], stemDown), StemCentre(g.BeamX[g.BeamCount], stemDown),
                 0, stemDown);
        DrawSecondBeams(scope, surface, beam, stemDown);
    }
    EmptyBeamGroup(g);
}

void DrawTripletMark(DrawingScope& scope, Surface& surface) {
    EventDrawState& g = scope.eventDraw;
    if (g.TripletCount <= 0) {
        return;
    }
    const int count = std::min<int>(g.TripletCount, 3);
    const auto& places = scope.layout.EventPlace;
    std::array<int32_t, 5> xs{};
    std::array<int32_t, 5> ys{};
    for (int k = 1; k <= count; ++k) {
        const int record = g.TripletList[k];
        xs[k] = places[record].X + 100;
        ys[k] = LineTop(scope.display, places[record].Line) +
                60 * ExtractNote(scope.score, record, EventField::Position, scope.errors).ToInt().value_or(0);
    }
    const int first = g.TripletList[1];
    const int last = g.TripletList[count];
    const int firstKind = ExtractNote(scope.score, first, EventField::Kind, scope.errors).ToInt().value_or(0);
    const bool beamed =
        (firstKind == KindCode(RecordKind::Croche) || firstKind == KindCode(RecordKind::DoubleCroche)) &&
        count > 1;
    const GroupHeads heads{xs.data(), ys.data(), count};
    const bool stemDown =
        beamed ? StemsDown(scope, heads) : ys[1] - LineTop(scope.display, places[first].Line) < 600;
    const int centreX = (StemCentre(xs[1], stemDown) + StemCentre(xs[count], stemDown)) / 2;
    // On the stem side, just past the beam or the stem tips.
    int edge = 0;
    if (beamed) {
        edge = Twips(PlaceBeam(scope, heads, stemDown).At(centreX));
    } else {
        for (int k = 1; k <= count; ++k) {
            const int tip = StemTip(scope, ys[k], stemDown);
            edge = k == 1 ? tip : (stemDown ? std::max(edge, tip) : std::min(edge, tip));
        }
    }
    constexpr int kFigureHeight = 190;
    constexpr int kClear = 40;
    const int figureTop = stemDown ? edge + kClear : edge - kClear - kFigureHeight;
    DrawArialText(scope, surface, QStringLiteral("3"), centreX - 45, figureTop, 8, true, kWindowTextColor,
                  true);
    if (!beamed) {
        // The bracket spans the heads, with a gap for the figure and hooks towards the notes.
        const int markY = figureTop + kFigureHeight / 2;
        const int from = places[first].X;
        const int to = places[last].X + 200;
        const int hook = stemDown ? -60 : 60;
        surface.Line(from, markY, centreX - 80, markY, kWindowTextColor);
        surface.Line(centreX + 80, markY, to, markY, kWindowTextColor);
        surface.Line(from, markY, from, markY + hook, kWindowTextColor);
        surface.Line(to, markY, to, markY + hook, kWindowTextColor);
    }
    g.TripletCount = 0;
    g.TripletTop = 0;
    g.TripletList.fill(0);
    DrawBeamGroup(scope, surface);
}
