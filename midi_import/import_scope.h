// What storing an imported track touches: the score, the edit buffer's scratch members and the MIDI
// track count.
#pragma once

struct MidiState;
struct NoteBufferRecord;
struct ScoreState;

struct MidiImportScope {
    // Partition is written; Tempo and BeatWidth go into record 0.
    ScoreState& score;
    // Kind, Position, Rest, Dotted and Accidental keep the values of the last event written.
    NoteBufferRecord& buffer;
    MidiState& midi;
};
