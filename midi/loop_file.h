// The MIDI file of a passage played over and over: an optional count-in bar of clicks, then the passage's
// notes and chords again and again at the tempo factor, with a metronome click on every beat if asked, and a
// marker
// ("Passage 1", "Passage 2", ...) where each pass starts.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

struct MidiContext;

struct LoopOptions {
    // 0: as many as a loop played until it is stopped holds (LivePasses).
    int passes = 1;
    double tempoFactor = 1.0;
    // A bar of clicks (the score's time signature) before the first pass.
    bool countIn = false;
    // A click on every beat of every pass, on the score's beats (bars counted from the first event).
    bool click = false;
};

// The General MIDI percussion the clicks sound: a high wood block on the first beat of a bar, a low one
// on the others, on channel 10.
constexpr int kAccentClickKey = 76;
constexpr int kClickKey = 77;

struct LoopFile {
    QByteArray bytes;
    // Seconds of the count-in and of one pass, at the tempo played.
    double countInSeconds = 0;
    double passSeconds = 0;
    int passes = 0;
    // The tick of every click, in order, and whether it is a bar's first beat.
    std::vector<int32_t> clickTicks;
    std::vector<bool> accents;
};

// Builds the loop of records first..last (the events between them, repeats not expanded) and fills the time
// map for the whole file, every pass, so that playback follows the notes. False after a failure reported
// as the score's MIDI build reports them (a passage without notes: code 2). Tempo is the same afterwards.
bool BuildLoopFile(MidiContext& context, int first, int last, const LoopOptions& options, LoopFile& loop);

// The number of passes a loop played until it is stopped holds: half an hour of it, at most 999 passes.
int LivePasses(double passSeconds);
// What the playback window shows at `seconds` of the loop: "Décompte" during the count-in, else
// "Passage N".
QString LoopPassText(double countInSeconds, double passSeconds, double seconds);
