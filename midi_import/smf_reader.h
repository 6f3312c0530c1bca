// A Standard MIDI File read as it is structured: the header, each track's events with their times, the
// notes paired from their note-ons and note-offs, and the tempo, time and key signatures.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct SmfNote {
    int64_t start = 0; // ticks from the start of its track
    int64_t length = 0;
    uint8_t pitch = 0;
    uint8_t channel = 0;
    bool operator==(const SmfNote&) const = default;
};

struct SmfTrack {
    QString name;           // the first track-name event
    QString instrumentName; // the first instrument-name event
    // The first program change of each channel, -1 for none.
    std::array<int, 16> programs = [] {
        std::array<int, 16> none{};
        none.fill(-1);
        return none;
    }();
    // In the order of their note-ons.
    std::vector<SmfNote> notes;
};

struct SmfTempo {
    int64_t tick = 0;
    int microsecondsPerQuarter = 500000;
};

struct SmfTimeSignature {
    int64_t tick = 0;
    int beats = 4;
    int unitPower = 2; // the unit is 2 to this power: 2 a quarter, 3 an eighth
};

struct SmfKeySignature {
    int64_t tick = 0;
    int fifths = 0; // sharps above 0, flats below
    bool minor = false;
};

struct SmfFile {
    // Why the file cannot be imported at all (not a MIDI file, SMPTE timing); empty when it can.
    QString refusal;
    int format = 0;
    int ticksPerQuarter = 480;
    std::vector<SmfTrack> tracks;
    // From every track, in the order of their ticks.
    std::vector<SmfTempo> tempos;
    std::vector<SmfTimeSignature> timeSignatures;
    std::vector<SmfKeySignature> keySignatures;
    // What was damaged: the reading stopped there and kept what came before.
    QString damage;
};

// Every length is bounded by the chunk it stands in; a damaged track keeps the events read before the
// damage, and `damage` says what was wrong.
SmfFile ReadSmf(QByteArrayView bytes);
