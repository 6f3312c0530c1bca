// Small Standard MIDI Files built byte by byte for the tests of the player and the renderer.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

namespace midi_bytes {

inline QByteArray BigEndian(unsigned value, int size) {
    QByteArray bytes;
    for (int i = size - 1; i >= 0; --i) {
        bytes.append(char((value >> (8 * i)) & 0xFF));
    }
    return bytes;
}

inline QByteArray VarLen(unsigned value) {
    QByteArray bytes(1, char(value & 0x7F));
    while ((value >>= 7) != 0) {
        bytes.prepend(char(0x80 | (value & 0x7F)));
    }
    return bytes;
}

inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int value : values) {
        bytes.append(char(value));
    }
    return bytes;
}

inline QByteArray Track(const QByteArray& events) {
    const QByteArray body = events + Bytes({0x00, 0xFF, 0x2F, 0x00});
    return QByteArray("MTrk") + BigEndian(unsigned(body.size()), 4) + body;
}

inline QByteArray Header(int tracks, int division) {
    return QByteArray("MThd") + BigEndian(6, 4) + BigEndian(1, 2) + BigEndian(unsigned(tracks), 2) +
           BigEndian(unsigned(division), 2);
}

inline QByteArray TempoEvent(unsigned delta, unsigned microsecondsPerQuarter) {
    return VarLen(delta) + Bytes({0xFF, 0x51, 0x03}) + BigEndian(microsecondsPerQuarter, 3);
}

// `count` notes of `ticks` each on channel 1 (harmonica), one after the other from tick 0.
inline QByteArray Notes(int count, unsigned ticks, int firstNote = 60) {
    QByteArray events = Bytes({0x00, 0xC0, 22});
    for (int i = 0; i < count; ++i) {
        const int note = firstNote + i % 12;
        events += Bytes({0x00, 0x90, note, 0x5F}) + VarLen(ticks) + Bytes({0x80, note, 0x50});
    }
    return events;
}

// A format-1 file: a conductor track with the tempo, a melody of `count` notes of `ticks` each.
inline QByteArray Melody(int count, unsigned ticks, int division = 480, unsigned tempo = 500000) {
    return Header(2, division) + Track(TempoEvent(0, tempo)) + Track(Notes(count, ticks));
}

inline QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

} // namespace midi_bytes
