// The MIDI file of the score: CreateMidi walks the score into events, WriteMidiFile writes the
// format-1 file (conductor track, melody track and, with chords, the accompaniment track).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

class ErrorReporter;
class FileWriter;
struct MidiContext;
struct MidiState;
struct ScoreState;

// Results of CreateMidi.
enum CreateMidiResult : int16_t {
    MidiWritten = 0,
    MidiFailed = 1,    // a failure was reported, or the user answered the endless-repeat question
    MidiNeverEnds = 2, // the score has no empty record before 5000 (code 8)
};

// Builds the events from record StartRecord on (repeats expanded when Repeats and RepeatsAllowed, the
// tempo multiplied by `tempoFactor` when UseTempoFactor), fills TimeMap and ChordTable, and writes the
// file at `path`. Tempo is the same afterwards whatever happens.
int16_t CreateMidi(MidiContext& context, const QString& path, bool Repeats, int16_t StartRecord,
                   bool UseTempoFactor, double tempoFactor = 1.0);

// The bytes of the file, made without touching the disk.
struct MidiFileImage {
    QByteArray header; // the header chunk
    QByteArray tracks; // the conductor track, the melody track, the accompaniment track
    // 0, or 2 when the melody track cannot be closed (it has no events): `tracks` is then incomplete.
    int16_t failureCode = 0;
    QByteArray Bytes() const { return header + tracks; }
};
// Reads Tempo and the time signature (the conductor track's events), TrackCountText, TrackEvents, the codes
// and ChordTable; builds AccompEvents (reporting code 6 when a chord cannot be played whole) and uses up
// AccompLeadIn.
MidiFileImage MakeMidiFile(MidiState& midi, ScoreState& score, ErrorReporter& errors);

// Replaces the file at `path` (through a temporary file beside it) by the MIDI file of the current
// events, then empties TrackEvents. A tempo of 0 becomes 90 first. Gives 0, or -1 after reporting code
// 3 (the file cannot be created or its header written), 5 (the rest cannot be written) or 2 (no events,
// or the file cannot be replaced); the previous file at `path` is then left as it was.
int16_t WriteMidiFile(MidiState& midi, ScoreState& score, ErrorReporter& errors, FileWriter& writer,
                      const QString& path);
