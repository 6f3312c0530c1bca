// Reading the division, the tempo map and the length of a Standard MIDI File.
#include "platform/fluidsynth/midi_timing.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kDefaultTempo = 500000;

// A cursor over one chunk that refuses to read past its end.
class ByteReader {
public:
    ByteReader(const QByteArray& bytes, qsizetype begin, qsizetype end)
        : bytes_(bytes), pos_(begin), end_(end) {}
    bool AtEnd() const { return pos_ >= end_; }
    bool Byte(int& value) {
        if (pos_ >= end_) {
            return false;
        }
        value = static_cast<std::uint8_t>(bytes_[pos_++]);
        return true;
    }
    bool Skip(qint64 count) {
        if (count < 0 || count > end_ - pos_) {
            return false;
        }
        pos_ += count;
        return true;
    }
    bool VarLen(qint64& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            int byte = 0;
            if (!Byte(byte)) {
                return false;
            }
            value = (value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) {
                return true;
            }
        }
        return false;
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_;
    qsizetype end_;
};

std::uint32_t BigEndian(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

// A meta event after its FF byte: the tempo is kept, the rest skipped.
bool ReadMeta(ByteReader& reader, qint64 tick, MidiTiming& timing) {
    int type = 0;
    qint64 length = 0;
    if (!reader.Byte(type) || !reader.VarLen(length)) {
        return false;
    }
    if (type == 0x51 && length == 3) {
        int a = 0, b = 0, c = 0;
        if (!reader.Byte(a) || !reader.Byte(b) || !reader.Byte(c)) {
            return false;
        }
        // A tick past the last one an int holds is clamped, as the end is: wrapped round, it would apply
        // this tempo from the start of the file.
        timing.tempos.push_back(
            {static_cast<int>(std::min<qint64>(tick, 0x7FFFFFFF)), (a << 16) | (b << 8) | c});
        return true;
    }
    return reader.Skip(length);
}

// One event after its delta; false when the track ends inside it.
bool ReadEvent(ByteReader& reader, qint64 tick, int& runningStatus, MidiTiming& timing) {
    int status = 0;
    if (!reader.Byte(status)) {
        return false;
    }
    if (status == 0xFF) {
        return ReadMeta(reader, tick, timing);
    }
    if (status == 0xF0 || status == 0xF7) {
        qint64 length = 0;
        return reader.VarLen(length) && reader.Skip(length);
    }
    int dataBytes = 0;
    if (status < 0x80) {
        if (runningStatus == 0) {
            return false;
        }
        status = runningStatus;
        dataBytes = -1; // the byte already read was the first data byte
    } else {
        runningStatus = status;
    }
    const int kind = status & 0xF0;
    dataBytes += (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
    return reader.Skip(dataBytes);
}

// The absolute tick at which a track's last whole event happens.
qint64 ReadTrack(ByteReader reader, MidiTiming& timing) {
    qint64 tick = 0;
    qint64 lastEventTick = 0;
    int runningStatus = 0;
    while (!reader.AtEnd()) {
        qint64 delta = 0;
        if (!reader.VarLen(delta) || !ReadEvent(reader, tick + delta, runningStatus, timing)) {
            break;
        }
        tick += delta;
        lastEventTick = tick;
    }
    return lastEventTick;
}

} // namespace

double MidiTiming::SecondsAt(int tick) const {
    if (division == 0) {
        return smpteTicksPerSecond > 0 ? tick / smpteTicksPerSecond : 0.0;
    }
    double seconds = 0;
    int fromTick = 0;
    int tempo = kDefaultTempo;
    for (const TempoChange& change : tempos) {
        if (change.tick >= tick) {
            break;
        }
        seconds += double(change.tick - fromTick) * tempo / 1e6 / division;
        fromTick = change.tick;
        tempo = change.microsecondsPerQuarter;
    }
    return seconds + double(tick - fromTick) * tempo / 1e6 / division;
}

std::optional<MidiTiming> ReadMidiTiming(const QByteArray& bytes) {
    if (bytes.size() < 14 || !bytes.startsWith("MThd")) {
        return std::nullopt;
    }
    const std::uint32_t headerLength = BigEndian(bytes, 4, 4);
    if (headerLength < 6 || headerLength > std::uint32_t(bytes.size() - 8)) {
        return std::nullopt;
    }
    MidiTiming timing;
    const std::uint32_t division = BigEndian(bytes, 12, 2);
    if (division & 0x8000) {
        const int framesPerSecond = 256 - int(division >> 8);
        timing.division = 0;
        timing.smpteTicksPerSecond = double(framesPerSecond) * (division & 0xFF);
    } else if (division == 0) {
        return std::nullopt;
    } else {
        timing.division = int(division);
    }
    qint64 endTick = 0;
    qsizetype at = 8 + qsizetype(headerLength);
    while (at + 8 <= bytes.size()) {
        const qsizetype length = BigEndian(bytes, at + 4, 4);
        const qsizetype begin = at + 8;
        const qsizetype end = std::min<qsizetype>(bytes.size(), begin + length);
        if (bytes.mid(at, 4) == "MTrk") {
            endTick = std::max(endTick, ReadTrack(ByteReader(bytes, begin, end), timing));
        }
        if (length > bytes.size() - begin) {
            break;
        }
        at = begin + length;
    }
    std::stable_sort(timing.tempos.begin(), timing.tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    timing.endTick = int(std::min<qint64>(endTick, 0x7FFFFFFF));
    return timing;
}
