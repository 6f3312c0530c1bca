// Reading a PCM WAV file back for the tests of sound rendering: its length and its loudness.
#pragma once

#include <QString>
#include <optional>
#include <vector>

struct WavSound {
    int sampleRate = 0;
    int channels = 0;
    // Every sample of every channel, interleaved, scaled to -1..1.
    std::vector<float> samples;

    double Seconds() const {
        return sampleRate > 0 && channels > 0 ? double(samples.size()) / channels / sampleRate : 0.0;
    }
    float Peak() const;
    double Rms() const;
};

// A 16-bit PCM WAV file, or nothing when the file is missing or not one.
std::optional<WavSound> ReadWav(const QString& path);
