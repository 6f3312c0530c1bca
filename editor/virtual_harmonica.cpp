// The virtual harmonica's places and the note entry from its marker.
#include "editor/virtual_harmonica.h"

#include "core/note_buffer.h"

namespace {

constexpr int kBlowTop = 140;
constexpr int kDrawTop = 950;
constexpr int kHalfHole = 260;

} // namespace

QString HoleCountLabel(int NbTrous) {
    return QStringLiteral("Harmonica ") + QString::number(NbTrous) + QStringLiteral(" trous.");
}

int16_t BreathAtHeight(int y) {
    return y < kHalfHole ? 1 : 2;
}

std::optional<MarkerPlace> ShowHoleOnHarmonica(HarmonicaState& state, int hole, int breath, bool bend) {
    if (hole < 0 || hole > state.NbTrous + 1) {
        return std::nullopt;
    }
    MarkerPlace place;
    place.left = hole * 350 + 350;
    place.top = breath == 1 ? kBlowTop : kDrawTop;
    place.breath = static_cast<int16_t>(breath);
    place.arrowColor = bend ? kMarkerRed : kMarkerNavy;
    state.SelTrou = static_cast<int16_t>(hole);
    state.SelSens = static_cast<int16_t>(breath);
    return place;
}

std::optional<PointedHole> PointAtHole(const HarmonicaState& state, int box, int y, bool playing) {
    if (playing || box < 0 || box >= state.NbTrous) {
        return std::nullopt;
    }
    const PointedHole pointed{static_cast<int16_t>(box + 1), BreathAtHeight(y)};
    if (pointed.hole == state.SelTrou && pointed.breath == state.SelSens) {
        return std::nullopt;
    }
    return pointed;
}

void EnterMarkedHole(const HarmonicaState& state, NoteBufferRecord& buffer) {
    buffer.Holes = QString::number(state.SelTrou);
    buffer.Breath = state.SelSens;
}
