// The pitches of a tuning's notes and of the model's staff notes.
#include "models/tuning_pitches.h"

namespace {

constexpr int kOctave = 12;

// The semitones from pitch class `from` up to pitch class `to`, 0..11.
int Up(int from, int to) {
    return ((to - from) % kOctave + kOctave) % kOctave;
}

// The draw reed's pitch from the blow reed's in the same hole.
int DrawPitch(const TuningNotes& table, int hole, int blowPitch) {
    const int interval = Up(table.At(hole, NoteS), table.At(hole, NoteA));
    const bool drawBends = table.At(hole, NoteAb) != 0 || table.At(hole, NoteAbb) != 0;
    const bool blowBends = table.At(hole, NoteSb) != 0 || table.At(hole, NoteSbb) != 0;
    if (drawBends && !blowBends)
        return blowPitch + (interval == 0 ? kOctave : interval);
    if (blowBends && !drawBends)
        return blowPitch - (interval == 0 ? kOctave : kOctave - interval);
    return blowPitch + (interval < kOctave / 2 ? interval : interval - kOctave);
}

// A bent note below the plain note it comes from; none when the class is that of the plain note itself.
void SetBend(TuningPitches& pitches, const TuningNotes& table, int hole, int note, int plain,
             int plainPitch) {
    const int value = table.At(hole, note);
    if (value == 0)
        return;
    const int depth = Up(value, table.At(hole, plain));
    if (depth != 0)
        pitches.pitch[hole][note] = plainPitch - depth;
}

} // namespace

int StaffPitch(int s) {
    static constexpr int kNaturals[7] = {0, 2, 4, 5, 7, 9, 11}; // C D E F G A B
    const int degree = s - 2;
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return kNaturals[degree - 7 * octave] + kOctave * octave;
}

int StaffPitch(int s, int row) {
    return StaffPitch(s) + (row == 2 ? 1 : row == 3 ? -1 : 0);
}

TuningPitches PitchesOfTuning(const TuningNotes& table) {
    TuningPitches pitches;
    std::optional<int> lastBlow;
    std::optional<int> lastDraw;
    for (int hole = 1; hole <= kTuningHoleCount; ++hole) {
        const int blow = table.At(hole, NoteS);
        const int draw = table.At(hole, NoteA);
        if (blow != 0) {
            const int pitch = lastBlow ? *lastBlow + Up(*lastBlow, blow - 1) : blow - 1;
            pitches.pitch[hole][NoteS] = pitch;
            lastBlow = pitch;
        }
        if (draw != 0) {
            int pitch = 0;
            if (blow != 0)
                pitch = DrawPitch(table, hole, *lastBlow);
            else if (const std::optional<int> below = lastDraw ? lastDraw : lastBlow)
                pitch = *below + Up(*below, draw - 1);
            else
                pitch = draw - 1;
            pitches.pitch[hole][NoteA] = pitch;
            lastDraw = pitch;
        }
        if (const std::optional<int> s = pitches.pitch[hole][NoteS]) {
            SetBend(pitches, table, hole, NoteSb, NoteS, *s);
            SetBend(pitches, table, hole, NoteSbb, NoteS, *s);
        }
        if (const std::optional<int> a = pitches.pitch[hole][NoteA]) {
            SetBend(pitches, table, hole, NoteAb, NoteA, *a);
            SetBend(pitches, table, hole, NoteAbb, NoteA, *a);
        }
    }
    return pitches;
}

int TuningNoteOf(int breath, int depth) {
    return breath == 2 ? NoteA + depth : NoteS - depth;
}

int BendDepthOf(int note) {
    return note <= NoteS ? NoteS - note : note - NoteA;
}
