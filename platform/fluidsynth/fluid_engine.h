// The FluidSynth settings and synthesizer, with the soundfont loaded, that the player and the renderer share.
#pragma once

#include <QString>
#include <fluidsynth.h>
#include <string>
#include <vector>

// Gain of the synthesizer at full volume. FluidSynth's own 0.2 leaves a single melody near -28 dBFS.
constexpr double kFullVolumeGain = 1.0;

class FluidEngine {
public:
    // Makes the settings and the synthesizer and loads `soundFont` (empty: the system's General MIDI one).
    // The player's clock is the rendered sound, so the position follows what is heard.
    explicit FluidEngine(const QString& soundFont = {});
    ~FluidEngine();
    FluidEngine(const FluidEngine&) = delete;
    FluidEngine& operator=(const FluidEngine&) = delete;

    // The synthesizer exists and has its instruments.
    bool Ready() const { return synth_ != nullptr && soundFontId_ != FLUID_FAILED; }
    // Why the engine is not ready.
    const QString& Error() const { return error_; }
    fluid_settings_t* Settings() const { return settings_; }
    fluid_synth_t* Synth() const { return synth_; }

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    int soundFontId_ = FLUID_FAILED;
    QString error_;
};

// Keeps FluidSynth's messages (and those of the ALSA library under it) off the standard error: its
// failures are told through results.
void SilenceFluidLog();

// Whether `name` is one of the audio drivers this FluidSynth was built with.
bool HasFluidAudioDriver(fluid_settings_t* settings, const char* name);
// The first of the audio drivers `names` that opens on the engine's synthesizer, its name in `chosen`;
// null (and `chosen` empty) when none does.
fluid_audio_driver_t* OpenFirstAudioDriver(const FluidEngine& engine, const std::vector<std::string>& names,
                                           std::string& chosen);
