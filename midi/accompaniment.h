// The accompaniment track: the chords of ChordTable on the third channel, built as hex text.
#pragma once

#include <QByteArray>
#include <cstdint>

class ErrorReporter;
struct MidiState;
struct ScoreState;

// Appends to AccompEvents the chord of `record` sounding `duration` ticks: the waiting time
// AccompLeadIn, all its notes on together, then all off. Record 0 (no chord), like any index outside the
// score, adds nothing; a chord without a usable note adds its time to AccompLeadIn, so the chords after it
// stay in time. Gives false when a note code of the chord is not a note (two hex digits below 80); that note
// is left out.
bool AddChordEvents(MidiState& midi, ScoreState& score, ErrorReporter& errors, int record, int32_t duration);

// AccompEvents from the rows of ChordTable, each event after a blank; reports code 6 once when a chord could
// not be played whole.
void BuildAccompEvents(MidiState& midi, ScoreState& score, ErrorReporter& errors);
// Appends the accompaniment track chunk of AccompEvents to `bytes`, after the set-up of channels 3 and 4.
void AppendAccompanimentChunk(const MidiState& midi, QByteArray& bytes);
// Appends the accompaniment track chunk to `bytes`: the rows of ChordTable as chords, after the set-up
// of channels 3 and 4 with the accompaniment instrument and volume. Reports code 6 once when a chord
// could not be played whole.
void WriteAccompanimentTrack(MidiState& midi, ScoreState& score, ErrorReporter& errors, QByteArray& bytes);
