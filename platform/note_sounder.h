// The note sounder: one note heard at once, briefly, as the note being entered or selected changes.
#pragma once

class NoteSounder {
public:
    virtual ~NoteSounder() = default;

    // Sounds MIDI note `key` (0..127) on General MIDI program `program` (0..127) for `milliseconds`,
    // cutting short the note heard before. Nothing when the note cannot be heard.
    virtual void SoundNote(int key, int program, int milliseconds) = 0;
};

// No synthesizer: nothing is heard.
class NoNoteSounder final : public NoteSounder {
public:
    void SoundNote(int, int, int) override {}
};
