// The written pitch of a staff position: its letter and octave, and the note number it sounds (the
// treble staff's third space, position 9, is the C of note 72), with the spelling of a note number back.
#pragma once

#include <optional>

// Letters as MusicXML steps from C: 0 C, 1 D, 2 E, 3 F, 4 G, 5 A, 6 B.
struct StaffStep {
    int step = 0;
    int octave = 5; // scientific octave: position 9 is C5
};

// The step and octave written at staff position `position` (one diatonic degree a position, 1 the highest).
StaffStep StepOfPosition(int position);
// The note number of position `position` raised (+1) or lowered (-1) by `alter` semitones.
int PitchOfPosition(int position, int alter);

// The alteration a note's own sign gives (1 sharp: +1, 2 flat: -1, 3 natural: 0); none without a sign.
std::optional<int> AlterOfSign(int accidental);

// A note number written on the staff: its position and the alteration it carries (-1, 0, +1).
struct SpelledPitch {
    int position = 0;
    int alter = 0;
};
// Note `pitch` written as a natural, or as the sharp of the letter below (`preferFlats` false) or the
// flat of the letter above; nothing when it would fall outside positions `highest`..`lowest`.
std::optional<SpelledPitch> SpellPitch(int pitch, bool preferFlats, int highest, int lowest);
