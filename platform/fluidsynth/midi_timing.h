// When each tick of a Standard MIDI File sounds: its division, its tempo changes and its last tick.
#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

struct TempoChange {
    int tick = 0;
    int microsecondsPerQuarter = 500000;
};

struct MidiTiming {
    // Ticks per quarter note, or 0 when the file counts in SMPTE frames.
    int division = 480;
    // Ticks per second of a file timed in SMPTE frames.
    double smpteTicksPerSecond = 0;
    // The tempo changes of every track, in tick order.
    std::vector<TempoChange> tempos;
    // The tick of the last event of the longest track (its end of track).
    int endTick = 0;

    double SecondsAt(int tick) const;
    double EndSeconds() const { return SecondsAt(endTick); }
};

// The timing of a file's bytes, or nothing when they do not start with a MIDI header. A track cut short
// counts up to its last whole event.
std::optional<MidiTiming> ReadMidiTiming(const QByteArray& bytes);
