// The beam groups of eighths and sixteenths and the triplet marks.
#include "render/beams.h"

#include "core/arithmetic.h"
#include "render/drawing_scope.h"
#include "render/event_geometry.h"
#include "render/event_text.h"
#include "render/glyphs.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kSlopeLimit = 0.25;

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

// The beam line y = s x + c.
struct BeamLine {
    double s = 0;
    double c = 0;
    double At(double x) const { return s * x + c; }
};

// Slope follows the melody within the limits; a note too close to the trial line flattens the beam.
BeamLine PlaceBeam(const EventDrawState& g, int n, int iHigh, int iLow, bool stemDown) {
    const auto x = [&](int k) { return double(g.BeamX[k]); };
    const auto y = [&](int k) { return double(g.BeamY[k]); };
    BeamLine beam;
    if (g.BeamX[n] != g.BeamX[1]) {
        beam.s = (y(iLow) - y(iHigh)) / (x(n) - x(1));
    }
    if (iHigh >= iLow) {
        beam.s = -beam.s;
    }
    beam.s = std::clamp(beam.s, -kSlopeLimit, kSlopeLimit);
    const double toBeam = stemDown ? 350 : -350;
    beam.c = y(iHigh) + toBeam - beam.s * x(iHigh);
    for (int k = 1; k <= n; ++k) {
        if (std::fabs(beam.At(x(k)) - y(k)) < 240) {
            beam.s = 0;
        }
    }
    const int anchor = stemDown ? iLow : iHigh;
    beam.c = y(anchor) + toBeam - beam.s * x(anchor);
    return beam;
}

void DrawMainBeam(DrawingScope& scope, Surface& surface, const BeamLine& beam, int n, bool stemDown) {
    const EventDrawState& g = scope.eventDraw;
    const int stemShift = stemDown ? -60 : 60;
    const int x1 = g.BeamX[1] + stemShift;
    const int x2 = g.BeamX[n] + stemShift + g.BeamExtension;
    surface.SetPenWidth(scope.draw.StemPenWidth);
    for (int j = 1; j <= 10; ++j) {
        const int band = stemDown ? 3 * j - 10 : -3 * j + 10;
        surface.Line(x1, Twips(beam.At(g.BeamX[1]) + band), x2, Twips(beam.At(g.BeamX[n]) + band),
                     kWindowTextColor);
    }
    surface.SetPenWidth(scope.draw.PenWidth);
}

void DrawBeamStems(DrawingScope& scope, Surface& surface, const BeamLine& beam, int n, bool stemDown) {
    const EventDrawState& g = scope.eventDraw;
    for (int k = 1; k <= n; ++k) {
        const int stemX = g.BeamX[k] + (stemDown ? -60 : 60);
        surface.Line(stemX, g.BeamY[k], stemX, Twips(beam.At(g.BeamX[k])), kWindowTextColor);
    }
}

// Where the second beam of sixteenth k ends: towards a sixteenth neighbour, or a half-beat stub
// beside an eighth; the last rule that applies wins.
std::optional<double> SecondBeamEnd(const EventDrawState& g, int k, double halfBeat, double e) {
    const int previous = g.BeamKind[k - 1];
    const int next = g.BeamKind[k + 1];
    std::optional<double> end;
    if (next == 1) {
        end = g.BeamX[k] + halfBeat - e;
    }
    if (previous == 2) {
        end = g.BeamX[k - 1] - e;
    }
    if (previous == 1) {
        end = g.BeamX[k] - halfBeat - e;
    }
    if (next == 2) {
        end = g.BeamX[k + 1] - e;
    }
    return end;
}

void DrawSecondBeams(DrawingScope& scope, Surface& surface, const BeamLine& beam, int n, bool stemDown) {
    const EventDrawState& g = scope.eventDraw;
    const double halfBeat = scope.score.BeatWidth / 2.0;
    const double e = stemDown ? 70 : -60;
    for (int k = 1; k <= n; ++k) {
        if (g.BeamKind[k] != 2) {
            continue;
        }
        const std::optional<double> end = SecondBeamEnd(g, k, halfBeat, e);
        if (!end) {
            continue;
        }
        for (int j = 0; j <= 5; ++j) {
            if (stemDown) {
                surface.Line(g.BeamX[k] - 55, Twips(beam.At(g.BeamX[k] - 70) - 80 + 5 * j), Twips(*end),
                             Twips(beam.At(*end) - 80 + 5 * j), kWindowTextColor);
            } else {
                surface.Line(g.BeamX[k] + 60, Twips(beam.At(g.BeamX[k] + 60) + 80 - 5 * j), Twips(*end),
                             Twips(beam.At(*end) + 80 - 5 * j), kWindowTextColor);
            }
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
    const int n = std::min<int>(g.BeamCount, EventDrawState::BeamMax);
    int iHigh = 1;
    int iLow = 1;
    for (int k = 2; k <= n; ++k) {
        if (g.BeamY[k] < g.BeamY[iHigh]) {
            iHigh = k;
        }
        if (g.BeamY[k] > g.BeamY[iLow]) {
            iLow = k;
        }
    }
    // Stems go down when the highest head is further above the middle line than the lowest is below it.
    const int lineHeight = scope.display.LineHeight;
    const int highOffset = ResteP(g.BeamY[iHigh] - scope.display.TopMargin, lineHeight, scope.errors);
    const int lowOffset = ResteP(g.BeamY[iLow] - scope.display.TopMargin, lineHeight, scope.errors);
    const bool stemDown = 600 - highOffset > lowOffset - 600;

    if (n == 1) {
        DrawLoneNote(scope, surface, stemDown);
    } else {
        for (int k = 1; k <= n; ++k) {
            DrawNoteHead(surface, g.BeamX[k], g.BeamY[k], true, stemDown ? 2 : 1);
        }
        const BeamLine beam = PlaceBeam(g, n, iHigh, iLow, stemDown);
        DrawMainBeam(scope, surface, beam, n, stemDown);
        DrawBeamStems(scope, surface, beam, n, stemDown);
        DrawSecondBeams(scope, surface, beam, n, stemDown);
    }
    EmptyBeamGroup(g);
}

void DrawTripletMark(DrawingScope& scope, Surface& surface) {
    EventDrawState& g = scope.eventDraw;
    if (g.TripletCount <= 0) {
        return;
    }
    g.TripletTop = std::min<int32_t>(g.TripletTop, 450);
    const int first = g.TripletList[1];
    const int last = g.TripletList[std::min<int>(g.TripletCount, 3)];
    const auto& places = scope.layout.EventPlace;
    const int h = Twips(100 + (places[last].X - places[first].X) / 2.0);
    const int centreX = places[first].X + h;
    const int markY = LineTop(scope.display, places[first].Line) + g.TripletTop - 200;
    DrawArialText(scope, surface, QStringLiteral("3"), centreX - 40, markY - 90, 8, true, kWindowTextColor,
                  true);

    const int firstKind = ExtractNote(scope.score, first, EventField::Kind, scope.errors).ToInt().value_or(0);
    if (firstKind != 3 && firstKind != 4) {
        surface.Line(centreX - h, markY, centreX - 70, markY, kWindowTextColor);
        surface.Line(centreX + 80, markY, centreX + h, markY, kWindowTextColor);
        surface.Line(centreX - h, markY, centreX - h, markY + 60, kWindowTextColor);
        surface.Line(centreX + h, markY, centreX + h, markY + 60, kWindowTextColor);
    }
    g.TripletCount = 0;
    g.TripletTop = 0;
    g.TripletList.fill(0);
    DrawBeamGroup(scope, surface);
}
