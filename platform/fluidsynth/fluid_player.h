// The media player on FluidSynth: a MIDI file sounded with the General MIDI soundfont through the desktop's
// audio.
#pragma once

#include "platform/fluidsynth/fluid_engine.h"
#include "platform/fluidsynth/midi_timing.h"
#include "platform/media_player.h"

#include <string>
#include <utility>
#include <vector>

struct FluidPlayerConfig {
    // Audio drivers tried in order (PipeWire serves PulseAudio clients). Empty: no driver at all, the
    // caller pulls the sound with Render(), which alone moves the file on.
    std::vector<std::string> audioDrivers{"pulseaudio", "alsa"};
    // Further FluidSynth text settings for the drivers, such as {"audio.alsa.device", "hw:1"}.
    std::vector<std::pair<std::string, std::string>> audioSettings;
    // Empty: the system's General MIDI soundfont.
    QString soundFont;
};

class FluidPlayer final : public MediaPlayer {
public:
    explicit FluidPlayer(FluidPlayerConfig config = {});
    ~FluidPlayer() override;
    FluidPlayer(const FluidPlayer&) = delete;
    FluidPlayer& operator=(const FluidPlayer&) = delete;

    bool HasAudioOutput() const override { return audioOutput_; }
    bool SetFile(const QString& path) override;
    bool Play() override;
    void Pause() override;
    void Stop() override;
    double CurrentPosition() const override;
    int PlayState() const override;
    void SetVolume(int hundredthsOfDecibel) override;

    // Without a driver: the next `frames` frames of sound, left and right interleaved.
    std::vector<float> Render(int frames);
    // The synthesizer's gain, which the volume sets.
    double Gain() const;
    // The driver that sounds the open file, or the one found when the player was made; empty for none.
    const std::string& AudioDriverName() const { return driverName_; }

private:
    enum class Transport { Stopped, Playing, Paused };

    bool OpenDriver();
    void CloseDriver();
    void CloseFile();
    int ClampedTick() const;

    FluidPlayerConfig config_;
    FluidEngine engine_;
    fluid_player_t* player_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    MidiTiming timing_;
    Transport transport_ = Transport::Stopped;
    // The file stands at its start, not yet played from there.
    bool atStart_ = true;
    // A seek is carried out on the next block rendered while playing: until the tick moves off the one it
    // had when the seek was asked, that tick is stale.
    mutable bool seekPending_ = false;
    int staleTick_ = 0;
    int volume_ = 0;
    bool audioOutput_ = false;
    std::string driverName_;
};
