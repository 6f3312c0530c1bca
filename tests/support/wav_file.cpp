// The WAV reader of the tests: RIFF chunks walked up to "data", 16-bit samples scaled.
#include "support/wav_file.h"

#include <QByteArray>
#include <QFile>
#include <cmath>
#include <cstdint>

namespace {

std::uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

} // namespace

float WavSound::Peak() const {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

double WavSound::Rms() const {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0;
    for (float sample : samples) {
        sum += double(sample) * sample;
    }
    return std::sqrt(sum / double(samples.size()));
}

std::optional<WavSound> ReadWav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    WavSound sound;
    int bits = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = LittleEndian(bytes, at + 4, 4);
        const qsizetype begin = at + 8;
        if (size > bytes.size() - begin) {
            return std::nullopt;
        }
        if (id == "fmt " && size >= 16) {
            sound.channels = int(LittleEndian(bytes, begin + 2, 2));
            sound.sampleRate = int(LittleEndian(bytes, begin + 4, 4));
            bits = int(LittleEndian(bytes, begin + 14, 2));
        } else if (id == "data") {
            if (bits != 16 || sound.channels == 0) {
                return std::nullopt;
            }
            sound.samples.reserve(size_t(size / 2));
            for (qsizetype i = begin; i + 1 < begin + size; i += 2) {
                sound.samples.push_back(float(std::int16_t(LittleEndian(bytes, i, 2))) / 32768.0f);
            }
            return sound;
        }
        at = begin + size + (size & 1);
    }
    return std::nullopt;
}
