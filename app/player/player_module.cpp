// The editor's player module: FluidSynth and its audio libraries, which the editor loads when playback first
// needs a player rather than at every start.
#include "platform/fluidsynth/fluid_player.h"

extern "C" __attribute__((visibility("default"))) MediaPlayer* brisalto_make_player() {
    return new FluidPlayer();
}
