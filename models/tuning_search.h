// How a harmonica plays a pitch: the note of its holes that sounds it, as the wizard's models choose it.
#pragma once

#include "models/model_state.h"
#include "models/tuning_pitches.h"

// A note of a tuning: hole 1..25 and note kind 1..6; hole 0 when no note was found.
struct FoundNote {
    int hole = 0;
    int note = 0;
};

// The note of holes 1..holeCount that sounds `pitch`: a plain note before a bent one, a shallow bend
// before a deep one, then the lower hole, then blowing before drawing.
FoundNote SearchPitch(const TuningPitches& pitches, int pitch, int holeCount);
// The number of holes of a tuning: the last one that gives a note.
int TuningHoleCount(const TuningNotes& table);
// The cells of note indexes 0..lastNote, rows natural, sharp and flat: each takes the note that sounds its
// staff pitch less `shift` semitones (holes, breath, bend), or no hole.
void FillModelCells(ModelState& model, const TuningPitches& pitches, int shift, int holeCount, int lastNote);
