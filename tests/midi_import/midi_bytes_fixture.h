// Small MIDI files written byte by byte for the import tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>

namespace import_test {

inline QByteArray B(std::initializer_list<int> bytes) {
    QByteArray out;
    for (int b : bytes) {
        out.append(static_cast<char>(b));
    }
    return out;
}

inline QByteArray Be32(int n) {
    return B({(n >> 24) & 0xFF, (n >> 16) & 0xFF, (n >> 8) & 0xFF, n & 0xFF});
}

// A header of `format` with `tracks` tracks and `division` ticks a quarter.
inline QByteArray Header(int format, int tracks, int division = 480) {
    return QByteArray("MThd") + Be32(6) + B({0, format, 0, tracks, (division >> 8) & 0xFF, division & 0xFF});
}

inline QByteArray NameEvent(const QByteArray& name) {
    return B({0x00, 0xFF, 0x03, static_cast<int>(name.size())}) + name;
}

// A meta event at delta 0.
inline QByteArray Meta(int type, const QByteArray& data) {
    return B({0x00, 0xFF, type, static_cast<int>(data.size())}) + data;
}
inline QByteArray TempoEvent(int microseconds) {
    return Meta(0x51, B({(microseconds >> 16) & 0xFF, (microseconds >> 8) & 0xFF, microseconds & 0xFF}));
}
inline QByteArray TimeSignatureEvent(int beats, int power) {
    return Meta(0x58, B({beats, power, 24, 8}));
}
inline QByteArray KeySignatureEvent(int fifths, bool minor = false) {
    return Meta(0x59, B({fifths & 0xFF, minor ? 1 : 0}));
}

// A track chunk holding `events` and the end of track.
inline QByteArray Track(const QByteArray& events) {
    const QByteArray body = events + B({0x00, 0xFF, 0x2F, 0x00});
    return QByteArray("MTrk") + Be32(static_cast<int>(body.size())) + body;
}

// The variable-length bytes of `ticks`.
inline QByteArray VarLen(int ticks) {
    QByteArray out;
    out.prepend(static_cast<char>(ticks & 0x7F));
    while ((ticks >>= 7) != 0) {
        out.prepend(static_cast<char>(0x80 | (ticks & 0x7F)));
    }
    return out;
}

// A note on channel `channel` after `delay` ticks, with a note-off status byte after `duration` ticks.
inline QByteArray Note(int channel, int delay, int note, int duration) {
    return VarLen(delay) + B({0x90 | channel, note, 0x64}) + VarLen(duration) +
           B({0x80 | channel, note, 0x40});
}

// Two quarters, each a chord of two notes an octave apart (C4 with C5, D4 with D5): the lower notes are
// left out of the melody.
inline QByteArray TwoChordsFile() {
    return QByteArray::fromHex("4d546864000000060000000101e0"
                               "4d54726b00000026"
                               "00903c50009048508360803c4000804840"
                               "00903e5000904a508360803e4000804a40"
                               "00ff2f00");
}

} // namespace import_test
