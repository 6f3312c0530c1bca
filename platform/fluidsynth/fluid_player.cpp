// Playing a MIDI file through FluidSynth, with the transport and the clock the playback window reads.
#include "platform/fluidsynth/fluid_player.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kQuietestVolume = -10000;

} // namespace

FluidPlayer::FluidPlayer(FluidPlayerConfig config) : config_(std::move(config)), engine_() {
    if (!engine_.Ready()) {
        return;
    }
    if (config_.audioDrivers.empty()) {
        audioOutput_ = true;
        return;
    }
    // Try the output once now, so the caller knows at once whether anything can be heard.
    audioOutput_ = OpenDriver();
    CloseDriver();
}

FluidPlayer::~FluidPlayer() {
    CloseFile();
}

bool FluidPlayer::OpenDriver() {
    for (const auto& [key, value] : config_.audioSettings) {
        fluid_settings_setstr(engine_.Settings(), key.c_str(), value.c_str());
    }
    driver_ = OpenFirstAudioDriver(engine_, config_.audioDrivers, driverName_);
    return driver_ != nullptr;
}

void FluidPlayer::CloseDriver() {
    if (driver_ != nullptr) {
        delete_fluid_audio_driver(driver_);
        driver_ = nullptr;
    }
}

void FluidPlayer::CloseFile() {
    // The driver renders from the player: it goes first.
    CloseDriver();
    if (player_ != nullptr) {
        delete_fluid_player(player_);
        player_ = nullptr;
        fluid_synth_all_sounds_off(engine_.Synth(), -1);
    }
    transport_ = Transport::Stopped;
    atStart_ = true;
    seekPending_ = false;
    timing_ = MidiTiming{};
}

bool FluidPlayer::SetFile(const QString& path) {
    CloseFile();
    if (path.isEmpty()) {
        return true;
    }
    if (!engine_.Ready()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    const std::optional<MidiTiming> timing = ReadMidiTiming(bytes);
    if (!timing) {
        return false;
    }
    player_ = new_fluid_player(engine_.Synth());
    if (player_ == nullptr ||
        fluid_player_add_mem(player_, bytes.constData(), size_t(bytes.size())) != FLUID_OK) {
        CloseFile();
        return false;
    }
    timing_ = *timing;
    if (!config_.audioDrivers.empty()) {
        audioOutput_ = OpenDriver();
        if (!audioOutput_) {
            CloseFile();
            return false;
        }
    }
    return true;
}

bool FluidPlayer::Play() {
    if (player_ == nullptr) {
        return false;
    }
    if (transport_ == Transport::Playing && fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING) {
        return true;
    }
    if (fluid_player_play(player_) != FLUID_OK) {
        return false;
    }
    transport_ = Transport::Playing;
    return true;
}

void FluidPlayer::Pause() {
    if (player_ == nullptr || transport_ != Transport::Playing) {
        return;
    }
    // NOTE: fluid_player_stop keeps the tick, so it is the pause; the player then says DONE as at the end.
    fluid_player_stop(player_);
    atStart_ = false;
    transport_ = Transport::Paused;
}

void FluidPlayer::Stop() {
    if (player_ == nullptr) {
        return;
    }
    fluid_player_stop(player_);
    staleTick_ = fluid_player_get_current_tick(player_);
    fluid_player_seek(player_, 0);
    fluid_synth_all_sounds_off(engine_.Synth(), -1);
    seekPending_ = true;
    atStart_ = true;
    transport_ = Transport::Stopped;
}

int FluidPlayer::ClampedTick() const {
    return std::clamp(fluid_player_get_current_tick(player_), 0, timing_.endTick);
}

double FluidPlayer::CurrentPosition() const {
    if (player_ == nullptr || (atStart_ && transport_ != Transport::Playing)) {
        return 0.0;
    }
    if (seekPending_) {
        if (fluid_player_get_current_tick(player_) == staleTick_) {
            return 0.0;
        }
        seekPending_ = false;
    }
    return timing_.SecondsAt(ClampedTick());
}

int FluidPlayer::PlayState() const {
    if (player_ == nullptr) {
        return PlayStateStopped;
    }
    switch (transport_) {
    case Transport::Paused:
        return PlayStatePaused;
    case Transport::Playing:
        return fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING ? PlayStatePlaying : PlayStateStopped;
    case Transport::Stopped:
        break;
    }
    return PlayStateStopped;
}

void FluidPlayer::SetVolume(int hundredthsOfDecibel) {
    if (!engine_.Ready()) {
        return;
    }
    const int volume = std::clamp(hundredthsOfDecibel, kQuietestVolume, 0);
    // The playback timer sets the volume at every tick; the synthesizer is touched only on a change.
    if (volume == volume_) {
        return;
    }
    volume_ = volume;
    const double gain = kFullVolumeGain * std::pow(10.0, volume / 2000.0);
    fluid_synth_set_gain(engine_.Synth(), float(gain));
}

double FluidPlayer::Gain() const {
    return engine_.Ready() ? fluid_synth_get_gain(engine_.Synth()) : 0.0;
}

std::vector<float> FluidPlayer::Render(int frames) {
    std::vector<float> sound(size_t(std::max(frames, 0)) * 2, 0.0f);
    if (driver_ != nullptr || !engine_.Ready() || frames <= 0) {
        return sound;
    }
    fluid_synth_write_float(engine_.Synth(), frames, sound.data(), 0, 2, sound.data(), 1, 2);
    return sound;
}
