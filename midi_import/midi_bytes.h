// The bytes of a MIDI file as the import reads them: positions counted from 1, and a position outside
// the file reading as 00, so that no reader ever goes past the end of the buffer.
#pragma once

#include <QByteArrayView>
#include <cstdint>

class MidiBytes {
public:
    explicit MidiBytes(QByteArrayView bytes) : bytes_(bytes) {}

    int64_t Size() const { return bytes_.size(); }
    // Byte `position` (1..Size()); 0 for any other position.
    int At(int64_t position) const {
        if (position < 1 || position > bytes_.size()) {
            return 0;
        }
        return static_cast<uint8_t>(bytes_[static_cast<qsizetype>(position - 1)]);
    }

private:
    QByteArrayView bytes_;
};

// The status bytes of channel `channel` (0..15; other values use its last hexadecimal digit).
inline int NoteOnStatus(int channel) {
    return 0x90 | (channel & 0x0F);
}
inline int NoteOffStatus(int channel) {
    return 0x80 | (channel & 0x0F);
}
