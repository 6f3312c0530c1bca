// What building a MIDI file touches: its own state, the score, the last layout, the error reporter, the
// question boxes and the file writer.
#pragma once

class ErrorReporter;
class FileWriter;
class Prompts;
struct LayoutState;
struct MidiState;
struct ScoreState;

struct MidiContext {
    MidiState& midi;
    // Tempo is changed for the length of a build; the chords are read through the record accessors.
    ScoreState& score;
    // The accidentals in force at every record, from the last layout of the score view.
    const LayoutState& layout;
    ErrorReporter& errors;
    Prompts& prompts;
    FileWriter& fileWriter;
};
