// Sounding pitches written on the staff: the letter and sign a key gives a pitch, the staff position that
// letter takes, the octave that brings a track onto the staff, and the sign each record needs.
#pragma once

#include "render/layout_accidentals.h"

#include <QString>
#include <optional>
#include <vector>

struct Spelled {
    int position = 9;
    int alteration = 0; // -1 flat, 0 natural, +1 sharp
};

// Position 9 (the C of the third space) is MIDI note 72 and position 16 is 60, one position a letter.
// The key (`fifths` sharps when positive, flats when negative) chooses the letter: a note of the key is
// spelled as the key has it, a note outside it with sharps in C and the sharp keys, with flats in the flat
// keys.
Spelled SpellPitch(int pitch, int fifths);
// The pitch spelled with `alteration` (-1, 0, +1), when a letter spells it so.
std::optional<Spelled> SpellPitchWith(int pitch, int alteration);
// The sounding note of a position and alteration: the inverse of SpellPitch.
int PitchOfSpelled(const Spelled& spelled);

// The seven digits of record 1's key field: "1" for each sharp, "2" for each flat, "0" otherwise.
QString KeyDigits(int fifths);

// The positions note entry offers.
constexpr int kHighestStaffPosition = 1;
constexpr int kLowestStaffPosition = 18;

// The whole octaves (positive: up) that bring the most positions into 1..18, the smallest move first.
int OctaveShiftInto(const std::vector<int>& positions);
// A position brought into 1..18 by octaves.
int FoldIntoStaff(int position);

// The sign each record must carry so that the layout plays the note it stands for: the signs of the
// key and those written earlier in the bar, as the layout keeps them.
class SignWriter {
public:
    explicit SignWriter(int fifths);
    // The sign (0 none, 1 sharp, 2 flat, 3 natural) of a note, then taken into the bar's state.
    int SignFor(const Spelled& spelled);
    // A rest at `position` counts as a record without a sign.
    void Rest(int position);
    void CloseBar() { bar_.CloseBar(); }

private:
    BarAccidentals bar_;
};
