// The editor's player module: FluidSynth and its audio libraries, which the editor loads when playback first
// needs a player rather than at every start.
#include "platform/fluidsynth/fluid_note_sounder.h"
#include "platform/fluidsynth/fluid_player.h"

extern "C" __attribute__((visibility("default"))) MediaPlayer* brisalto_make_player() {
    return new FluidPlayer();
}

// The sounder of the notes entered, or null when no sound can be heard.
extern "C" __attribute__((visibility("default"))) NoteSounder* brisalto_make_note_sounder() {
    auto* sounder = new FluidNoteSounder();
    if (sounder->Ready())
        return sounder;
    delete sounder;
    return nullptr;
}
