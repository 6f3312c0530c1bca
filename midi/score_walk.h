// The walk over the score that CreateMidi runs: records in playing order, repeats expanded, slurred
// notes merged, into TrackEvents, TimeMap, ChordTable and AccompLeadIn.
#pragma once

#include "core/score.h"

#include <cstdint>

struct MidiContext;

enum class WalkOutcome {
    Finished,  // an empty record ended the score
    Failed,    // code 7 was reported
    NeverEnds, // code 8 was reported
    Abandoned, // the endless-repeat question was asked
};

// Walks from StartRecord (the first event when it is before it) at the current Tempo, up to the end of the
// score or record `lastRecord`, whichever comes first; a note slurred beyond `lastRecord` ends there.
WalkOutcome WalkScore(MidiContext& context, bool repeats, int startRecord, int lastRecord = kLastRecord);
