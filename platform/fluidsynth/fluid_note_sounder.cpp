// One note at a time on a FluidSynth synthesizer of its own, with a short audio buffer.
#include "platform/fluidsynth/fluid_note_sounder.h"

#include <algorithm>

namespace {

// The channel the notes sound on; the velocity of the notes of the score's MIDI file.
constexpr int kChannel = 0;
constexpr int kVelocity = 0x5F;

} // namespace

FluidNoteSounder::FluidNoteSounder(FluidNoteSounderConfig config) : config_(std::move(config)) {
    if (!engine_.Ready())
        return;
    // The sequencer keeps the time of the rendered sound: a note stops after its length as heard.
    sequencer_ = new_fluid_sequencer2(0);
    if (sequencer_ == nullptr)
        return;
    synthClient_ = fluid_sequencer_register_fluidsynth(sequencer_, engine_.Synth());
    if (synthClient_ == FLUID_FAILED)
        return;
    ready_ = config_.audioDrivers.empty() || OpenDriver();
}

FluidNoteSounder::~FluidNoteSounder() {
    // The driver renders through the sequencer: it goes first.
    if (driver_ != nullptr)
        delete_fluid_audio_driver(driver_);
    if (sequencer_ != nullptr)
        delete_fluid_sequencer(sequencer_);
}

bool FluidNoteSounder::OpenDriver() {
    fluid_settings_t* settings = engine_.Settings();
    fluid_settings_setint(settings, "audio.period-size", kNotePeriodFrames);
    fluid_settings_setint(settings, "audio.periods", kNotePeriods);
    for (const auto& [key, value] : config_.audioSettings)
        fluid_settings_setstr(settings, key.c_str(), value.c_str());
    driver_ = OpenFirstAudioDriver(engine_, config_.audioDrivers, driverName_);
    return driver_ != nullptr;
}

void FluidNoteSounder::SoundNote(int key, int program, int milliseconds) {
    if (!ready_ || key < 0 || key > 127)
        return;
    fluid_synth_t* synth = engine_.Synth();
    fluid_sequencer_remove_events(sequencer_, -1, synthClient_, FLUID_SEQ_NOTEOFF);
    if (lastKey_ >= 0)
        fluid_synth_noteoff(synth, kChannel, lastKey_);
    program = std::clamp(program, 0, 127);
    if (program != program_) {
        fluid_synth_program_change(synth, kChannel, program);
        program_ = program;
    }
    fluid_synth_noteon(synth, kChannel, key, kVelocity);
    lastKey_ = key;
    fluid_event_t* off = new_fluid_event();
    if (off == nullptr)
        return;
    fluid_event_set_source(off, -1);
    fluid_event_set_dest(off, synthClient_);
    fluid_event_noteoff(off, kChannel, static_cast<short>(key));
    fluid_sequencer_send_at(sequencer_, off, static_cast<unsigned>(std::max(milliseconds, 1)), 0);
    delete_fluid_event(off);
}

std::vector<float> FluidNoteSounder::Render(int frames) {
    std::vector<float> sound(size_t(std::max(frames, 0)) * 2, 0.0f);
    if (driver_ != nullptr || !engine_.Ready() || frames <= 0)
        return sound;
    fluid_synth_write_float(engine_.Synth(), frames, sound.data(), 0, 2, sound.data(), 1, 2);
    return sound;
}

int FluidNoteSounder::ActiveVoices() const {
    return engine_.Ready() ? fluid_synth_get_active_voice_count(engine_.Synth()) : 0;
}

double FluidNoteSounder::BufferMilliseconds() const {
    double rate = 44100;
    fluid_settings_getnum(engine_.Settings(), "synth.sample-rate", &rate);
    int frames = 0;
    int periods = 0;
    fluid_settings_getint(engine_.Settings(), "audio.period-size", &frames);
    fluid_settings_getint(engine_.Settings(), "audio.periods", &periods);
    return rate > 0 ? 1000.0 * frames * periods / rate : 0.0;
}
