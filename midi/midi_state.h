// The state of the MIDI generation: the track texts, the chord table, the time map and the instrument codes.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class SettingsSource;

// One row of ChordTable: the record of a chord and how long it sounds, in ticks.
struct ChordRow {
    int16_t record = 0;
    int32_t duration = 0;
};

struct MidiState {
    // The melody events, each byte a blank and two upper-case hex digits; emptied after every file write.
    QString TrackEvents;
    // The accompaniment events, built from ChordTable while the file is written.
    QString AccompEvents;
    // The header's track count: "02" without accompaniment, "03" with it.
    QString TrackCountText = QStringLiteral("03");
    // Rows 1, 2, ... in order (element 0 is row 1); the table ends after its last element. Row 1 is
    // always record 0, which stands for "no chord yet".
    std::vector<ChordRow> ChordTable;
    // Ticks from the start of playing to the first chord.
    int32_t AccompLeadIn = 0;
    // Per tenth of a second of playing time: the record whose sound ends in it, 0 for none. It grows with
    // the score: entries past its end stand for none.
    std::vector<int16_t> TimeMap;
    // Cleared once the user chose to play an endlessly repeating score without repeats; only a restart
    // sets it again.
    bool RepeatsAllowed = true;
    // Two hex digits each: the General MIDI instrument numbers (from 1) and the volumes.
    QString MainInstrumentCode = QStringLiteral("17");
    QString AccInstrumentCode = QStringLiteral("01");
    QString MainVolumeCode = QStringLiteral("64");
    QString AccVolumeCode = QStringLiteral("50");
};

// The reset of a new score: no events, no chords, an empty time map and the track count "03".
// RepeatsAllowed and the instrument codes are kept.
void ResetMidiState(MidiState& midi);
// The instrument and volume codes from the settings MainInstrument, MainVolume, AccInstrument and
// AccVolume ("23 - HARMONICA" gives "17"; the volumes are two hex digits as they stand). A setting that
// holds no instrument number leaves its code as it was.
void ReadMidiCodes(MidiState& midi, SettingsSource& settings);
