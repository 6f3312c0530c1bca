// The time signature mirrored from record 1, read whenever record 1 is loaded.
#pragma once

struct ScoreState;

// TimeSigBeats and TimeSigUnit from fields 1 and 2 of record 1, as drawing the record sets them: a field
// that is missing or not a number counts 0. An empty record 1 leaves them as they are.
void ReadTimeSignature(ScoreState& score);
