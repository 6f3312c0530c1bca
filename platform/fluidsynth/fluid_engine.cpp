// Making the FluidSynth synthesizer with its soundfont.
#include "platform/fluidsynth/fluid_engine.h"

#include "platform/fluidsynth/sound_font.h"

#include <QFile>
#include <QStringList>

#ifdef BRIS_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

namespace {

void DiscardFluidMessage(int, const char*, void*) {}

#ifdef BRIS_HAVE_ALSA
void DiscardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

} // namespace

void SilenceFluidLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, DiscardFluidMessage, nullptr);
    }
#ifdef BRIS_HAVE_ALSA
    // FluidSynth's ALSA driver fails through ALSA, which writes to stderr on its own.
    snd_lib_error_set_handler(DiscardAlsaMessage);
#endif
}

bool HasFluidAudioDriver(fluid_settings_t* settings, const char* name) {
    char* names = fluid_settings_option_concat(settings, "audio.driver", ",");
    if (names == nullptr) {
        return false;
    }
    const bool found = QString::fromLatin1(names).split(QLatin1Char(',')).contains(QLatin1String(name));
    fluid_free(names);
    return found;
}

fluid_audio_driver_t* OpenFirstAudioDriver(const FluidEngine& engine, const std::vector<std::string>& names,
                                           std::string& chosen) {
    for (const std::string& name : names) {
        // NOTE: FluidSynth accepts any name here and only fails later, so names are checked first.
        if (!HasFluidAudioDriver(engine.Settings(), name.c_str()) ||
            fluid_settings_setstr(engine.Settings(), "audio.driver", name.c_str()) != FLUID_OK)
            continue;
        if (fluid_audio_driver_t* driver = new_fluid_audio_driver(engine.Settings(), engine.Synth())) {
            chosen = name;
            return driver;
        }
    }
    chosen.clear();
    return nullptr;
}

FluidEngine::FluidEngine(const QString& soundFont) {
    SilenceFluidLog();
    settings_ = new_fluid_settings();
    if (settings_ == nullptr) {
        error_ = QStringLiteral("cannot make the FluidSynth settings");
        return;
    }
    fluid_settings_setnum(settings_, "synth.gain", kFullVolumeGain);
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    // The files Brisalto writes send nothing to the reverb and the chorus (controllers 91 and 93 at 0):
    // without them every file sounds dry and a stop is silent at once.
    fluid_settings_setint(settings_, "synth.reverb.active", 0);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    synth_ = new_fluid_synth(settings_);
    if (synth_ == nullptr) {
        error_ = QStringLiteral("cannot make the FluidSynth synthesizer");
        return;
    }
    const QString path = soundFont.isEmpty() ? FindGeneralMidiSoundFont() : soundFont;
    if (path.isEmpty()) {
        error_ =
            QStringLiteral("no General MIDI soundfont in /usr/share/sounds/sf2 or /usr/share/sounds/sf3");
        return;
    }
    soundFontId_ = fluid_synth_sfload(synth_, QFile::encodeName(path).constData(), 1);
    if (soundFontId_ == FLUID_FAILED) {
        error_ = QStringLiteral("cannot load the soundfont %1").arg(path);
    }
}

FluidEngine::~FluidEngine() {
    if (synth_ != nullptr) {
        delete_fluid_synth(synth_);
    }
    if (settings_ != nullptr) {
        delete_fluid_settings(settings_);
    }
}
