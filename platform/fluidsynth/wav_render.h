// Rendering a MIDI file to a WAV file with the General MIDI soundfont, as fast as the machine goes.
#pragma once

#include "platform/atomic_file.h"

#include <QByteArray>
#include <QString>

// Sound kept after the file's last event, so the last note's release is heard without FluidSynth's two
// seconds of silence.
constexpr double kWavReleaseSeconds = 0.1;

// Writes `midi` (the bytes of a Standard MIDI File) to `wavPath` as 16-bit stereo WAV at the synthesizer's
// rate, through `writer`; false with `error` set when the file cannot be read, sounded or written, and
// the file at `wavPath` is then as it was.
bool RenderMidiToWav(const QByteArray& midi, const QString& wavPath, QString& error,
                     FileWriter& writer = DefaultFileWriter());
bool RenderMidiFileToWav(const QString& midiPath, const QString& wavPath, QString& error,
                         FileWriter& writer = DefaultFileWriter());
