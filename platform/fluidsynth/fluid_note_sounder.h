// The note sounder on FluidSynth: a synthesizer of its own with the desktop's audio kept open on a short
// buffer, the note started at once and stopped by FluidSynth's sequencer on the sound's own clock.
#pragma once

#include "platform/fluidsynth/fluid_engine.h"
#include "platform/note_sounder.h"

#include <string>
#include <utility>
#include <vector>

// Frames of each period of the audio buffer and their count: two periods of 10 ms at 44.1 kHz.
constexpr int kNotePeriodFrames = 441;
constexpr int kNotePeriods = 2;

struct FluidNoteSounderConfig {
    // Audio drivers tried in order; empty: none, the caller pulls the sound with Render().
    std::vector<std::string> audioDrivers{"pulseaudio", "alsa"};
    std::vector<std::pair<std::string, std::string>> audioSettings;
    QString soundFont;
};

class FluidNoteSounder final : public NoteSounder {
public:
    explicit FluidNoteSounder(FluidNoteSounderConfig config = {});
    ~FluidNoteSounder() override;
    FluidNoteSounder(const FluidNoteSounder&) = delete;
    FluidNoteSounder& operator=(const FluidNoteSounder&) = delete;

    void SoundNote(int key, int program, int milliseconds) override;

    // The synthesizer and, unless no driver was asked for, the audio output are there.
    bool Ready() const { return ready_; }
    // The driver that sounds the notes; empty for none.
    const std::string& AudioDriverName() const { return driverName_; }
    // Without a driver: the next `frames` frames, left and right interleaved.
    std::vector<float> Render(int frames);
    // Voices sounding now.
    int ActiveVoices() const;
    // The audio buffer the driver was asked for, in milliseconds.
    double BufferMilliseconds() const;

private:
    bool OpenDriver();

    FluidNoteSounderConfig config_;
    FluidEngine engine_;
    fluid_sequencer_t* sequencer_ = nullptr;
    short synthClient_ = -1;
    fluid_audio_driver_t* driver_ = nullptr;
    std::string driverName_;
    bool ready_ = false;
    int program_ = -1;
    int lastKey_ = -1;
};
