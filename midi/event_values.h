// What an event sounds as: its length in ticks (a quarter note is 480) and its note number from the
// staff position.
#pragma once

#include <cstdint>
#include <optional>

constexpr int32_t kQuarterTicks = 480;

// The microseconds of a quarter note at `tempo` beats a minute: 60,000,000 / tempo to the nearest (halves
// to even), at most the 0xFFFFFF a tempo event holds (a tempo under 4 plays at that slowest speed). None
// for a tempo of 0 or below, which no time can be given for.
std::optional<int32_t> QuarterMicroseconds(int tempo);

// The numerator and the power of two of the denominator of the time signature `beats`/`unit`; 4/4 for a
// signature that a MIDI file cannot hold (beats outside 1..255, a unit that is not 1, 2, 4 .. 64).
struct MidiTimeSignature {
    int beats = 4;
    int unitPower = 2;
};
MidiTimeSignature TimeSignatureOf(int beats, int unit);

// The ticks of an event of `kind` (0 ronde .. 5 appogiature; any other kind keeps its number as its
// ticks), dotted then triplet, each step rounded to the nearest integer with halves to even.
int32_t EventTicks(int kind, bool dotted, bool triplet);
// The same for an event slurred to the one before it: kinds 0..4 only, any other kind counts 0.
int32_t TiedTicks(int kind, bool dotted, bool triplet);

// The semitone (0 C .. 11 B) and octave of a staff position as the treble clef writes it (the C of the
// third space, position 9, is octave 6: note 72; position 16 is note 60); a position outside 1..22 gives
// semitone = position and octave 6.
struct StaffNote {
    int semitone = 0;
    int octave = 6;
    int Number() const { return 12 * octave + semitone; }
};
StaffNote StaffPositionNote(int position);
