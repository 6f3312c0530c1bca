// The pitch each note of a tuning sounds, found again from the pitch classes a tuning file holds, and the
// staff pitch of each note of the model.
#pragma once

#include "models/tuning_reader.h"

#include <array>
#include <optional>

// Pitches are counted in semitones from the "Do" of model note index 2 (staff position 16).

// Note index s of the model with no accidental.
int StaffPitch(int s);
// Note index s in row 1 (natural), 2 (sharp) or 3 (flat).
int StaffPitch(int s, int row);

// The pitch of every note of holes 1..25; no value where the hole has no such note. The first blow note
// sounds at its pitch class above the "Do" of index 2; the octave is only settled by a reference note.
struct TuningPitches {
    std::array<std::array<std::optional<int>, kTuningNotesPerHole + 1>, kTuningHoleCount + 1> pitch{};

    std::optional<int> At(int hole, int note) const {
        if (hole < 1 || hole > kTuningHoleCount || note < 1 || note > kTuningNotesPerHole)
            return std::nullopt;
        return pitch[hole][note];
    }
};

// A tuning file holds pitch classes only. The octaves come from how a harmonica is built: each hole's blow
// reed is the next one up from the hole before it; the draw reed of a hole lies above the blow reed when
// the draw note bends and the blow note does not, below it in the opposite case, and otherwise at the
// nearer of the two; a bent note is that many semitones below the note it bends, under an octave.
TuningPitches PitchesOfTuning(const TuningNotes& table);

// The note of a hole that a breath (1 blow, 2 draw) and a bend depth (0..2) play: S, Sb, Sbb or A, Ab, Abb.
int TuningNoteOf(int breath, int depth);
// The bend depth of a note kind: 0 for S and A, 1 for Sb and Ab, 2 for Sbb and Abb.
int BendDepthOf(int note);
