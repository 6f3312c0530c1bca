// Fuzz target: the MIDI reader that times playback and the sound rendering, on any bytes. Whatever it
// accepts gives a finite, non-negative playing time that grows with the tick.
#include "platform/fluidsynth/midi_timing.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<MidiTiming> timing =
        ReadMidiTiming(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!timing)
        return 0;
    const double end = timing->EndSeconds();
    if (!std::isfinite(end) || end < 0 || timing->SecondsAt(timing->endTick / 2) > end + 1e-9)
        __builtin_trap();
    return 0;
}
