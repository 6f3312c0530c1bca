// The reset of the MIDI state and its instrument codes from the settings.
#include "midi/midi_state.h"

#include "support/memory_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

TEST(ResetMidiState, EmptiesTheTablesAndKeepsTheRepeatChoice) {
    MidiState midi;
    midi.TrackEvents = QStringLiteral(" 00");
    midi.AccompEvents = QStringLiteral(" 00 ");
    midi.ChordTable = {{0, 0}, {2, 480}};
    midi.AccompLeadIn = 960;
    midi.TimeMap.assign(20000, 0);
    midi.TimeMap[5] = 2;
    midi.TimeMap[19999] = 7;
    midi.TrackCountText = QStringLiteral("02");
    midi.RepeatsAllowed = false;
    midi.MainInstrumentCode = QStringLiteral("19");

    ResetMidiState(midi);

    EXPECT_TRUE(midi.TrackEvents.isEmpty());
    EXPECT_TRUE(midi.AccompEvents.isEmpty());
    EXPECT_TRUE(midi.ChordTable.empty());
    EXPECT_EQ(midi.AccompLeadIn, 0);
    EXPECT_TRUE(midi.TimeMap.empty()) << "the next build grows it again";
    EXPECT_EQ(midi.TrackCountText, QStringLiteral("03"));
    EXPECT_FALSE(midi.RepeatsAllowed) << "only a restart allows the repeats again";
    EXPECT_EQ(midi.MainInstrumentCode, QStringLiteral("19"));
}

TEST(ReadMidiCodes, TakesTheInstrumentNumbersInHexAndTheVolumesAsTheyStand) {
    MemorySettings settings;
    settings.Set(MainInstrument, QStringLiteral("23 - HARMONICA"));
    settings.Set(MainVolume, QStringLiteral("7D"));
    settings.Set(AccInstrument, QStringLiteral("1 - PIANO"));
    settings.Set(AccVolume, QStringLiteral("32"));
    MidiState midi;
    ReadMidiCodes(midi, settings);
    EXPECT_EQ(midi.MainInstrumentCode, QStringLiteral("17"));
    EXPECT_EQ(midi.MainVolumeCode, QStringLiteral("7D"));
    EXPECT_EQ(midi.AccInstrumentCode, QStringLiteral("01"));
    EXPECT_EQ(midi.AccVolumeCode, QStringLiteral("32"));
}

TEST(ReadMidiCodes, ThreeDigitInstrumentNumbers) {
    MemorySettings settings;
    settings.Set(MainInstrument, QStringLiteral("128- GUNSHOT"));
    settings.Set(AccInstrument, QStringLiteral("no number"));
    MidiState midi;
    ReadMidiCodes(midi, settings);
    EXPECT_EQ(midi.MainInstrumentCode, QStringLiteral("80"));
    EXPECT_EQ(midi.AccInstrumentCode, QStringLiteral("01")) << "kept when the setting holds no number";
}

} // namespace
