// The WAV output's module: the score's MIDI file rendered with FluidSynth.
#include "convert/convert_module.h"
#include "convert/convert_options.h"
#include "convert/convert_sound.h"

namespace {

bool WriteWavOutput(Application& app, const ConvertOptions& options, QStringList&, QString& error) {
    return WriteScoreWav(app, options.outputPath, options.widthTwips, options.maxMinutes, error);
}

constexpr ConvertModule kSound{nullptr, WriteWavOutput};

} // namespace

extern "C" __attribute__((visibility("default"))) const ConvertModule* brisalto_convert_module() {
    return &kSound;
}
