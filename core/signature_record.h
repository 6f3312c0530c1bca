// The time signature and the key mirrored from record 1, read whenever record 1 is loaded.
#pragma once

struct ScoreState;

// TimeSigBeats and TimeSigUnit from fields 1 and 2 of record 1, as drawing the record sets them: a field
// that is missing or not a number counts 0. An empty record 1 leaves them as they are.
void ReadTimeSignature(ScoreState& score);
// KeySharps and KeyFlats from the seven digits of field 3 of record 1 ("1" a sharp, "2" a flat); an
// empty field is a key of no sign. An empty record 1 leaves them as they are.
void ReadKeySignature(ScoreState& score);
