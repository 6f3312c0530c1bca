// The note of a harmonica that sounds a pitch, and the model cells filled from it.
#include "models/tuning_search.h"

namespace {

// Whether note `a` is the better way to play a pitch than note `b` (2 draw rather than 3 blow on a
// Richter harmonica).
bool Better(const FoundNote& a, const FoundNote& b) {
    const int depthA = BendDepthOf(a.note);
    const int depthB = BendDepthOf(b.note);
    if (depthA != depthB)
        return depthA < depthB;
    if (a.hole != b.hole)
        return a.hole < b.hole;
    return a.note <= NoteS && b.note > NoteS;
}

void SetCell(ModelState& model, int s, int row, const QString& holes, int breath, int bend) {
    model.ModelTable[kHolesField][row][s] = holes;
    model.ModelTable[kBreathField][row][s] = QString::number(breath);
    model.ModelTable[kBendField][row][s] = QString::number(bend);
}

// The cell (s, row) from the note found: blown for notes 1..3, drawn for 4..6; plain for S and A only.
void FillCell(ModelState& model, int s, int row, const FoundNote& found) {
    if (found.hole == 0) {
        SetCell(model, s, row, QString(), 0, 0);
        return;
    }
    const int breath = found.note > NoteS ? 2 : 1;
    const int bend = BendDepthOf(found.note) == 0 ? 0 : 1;
    SetCell(model, s, row, QString::number(found.hole), breath, bend);
}

} // namespace

FoundNote SearchPitch(const TuningPitches& pitches, int pitch, int holeCount) {
    FoundNote best;
    for (int hole = 1; hole <= holeCount; ++hole)
        for (int note = 1; note <= kTuningNotesPerHole; ++note) {
            const FoundNote here{hole, note};
            if (pitches.At(hole, note) == pitch && (best.hole == 0 || Better(here, best)))
                best = here;
        }
    return best;
}

int TuningHoleCount(const TuningNotes& table) {
    int last = 0;
    for (int hole = 1; hole <= kTuningHoleCount; ++hole)
        for (int note = 1; note <= kTuningNotesPerHole; ++note)
            if (table.At(hole, note) != 0)
                last = hole;
    return last;
}

void FillModelCells(ModelState& model, const TuningPitches& pitches, int shift, int holeCount, int lastNote) {
    for (int s = 0; s <= lastNote && s < kModelNotes; ++s)
        for (int row = 1; row <= 3; ++row)
            FillCell(model, s, row, SearchPitch(pitches, StaffPitch(s, row) - shift, holeCount));
}
