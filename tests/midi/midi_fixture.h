// A score, a layout and the MIDI state for the MIDI tests, with a writer of event records, an in-memory
// file writer and the expected bytes of a MIDI file built from named pieces.
#pragma once

#include "core/errors.h"
#include "core/score.h"
#include "midi/midi_context.h"
#include "midi/midi_file.h"
#include "midi/midi_state.h"
#include "platform/atomic_file.h"
#include "render/layout_state.h"
#include "support/fake_prompts.h"
#include "support/qt_print.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iomanip>
#include <map>
#include <ostream>
#include <vector>

namespace midi_test {

// One event as the note commit writes it (13 fields).
struct Ev {
    Ev(int kind = 2, int position = 9, bool dotted = false, bool rest = false, bool triplet = false,
       int bar = 0, QString chord = QString(), bool slur = false)
        : kind(kind), position(position), dotted(dotted), rest(rest), triplet(triplet), bar(bar),
          chord(std::move(chord)), slur(slur) {}
    int kind = 2;
    int position = 9;
    bool dotted = false;
    bool rest = false;
    bool triplet = false;
    int bar = 0;
    QString chord;
    bool slur = false;
};

inline QString EventRecord(const Ev& e) {
    const auto flag = [](bool b) { return b ? QStringLiteral("Vrai") : QStringLiteral("Faux"); };
    const QChar s(kFieldSeparator);
    return QString::number(e.kind) + s + QString::number(e.position) + s + QStringLiteral("4") + s +
           QStringLiteral("1") + s + QStringLiteral("0") + s + flag(e.dotted) + s + flag(e.rest) + s +
           flag(e.triplet) + s + s + QStringLiteral("0") + s + QString::number(e.bar) + s + e.chord + s +
           flag(e.slur) + s;
}

// Keeps committed files in memory, so that the tests of the build never touch the disk.
class MemoryFileWriter : public FileWriter {
public:
    std::unique_ptr<FileReplacement> Begin(const QString& path, QString&) override {
        return std::make_unique<Replacement>(*this, path);
    }
    std::map<QString, QByteArray> files;

private:
    class Replacement : public FileReplacement {
    public:
        Replacement(MemoryFileWriter& owner, QString path) : owner_(owner), path_(std::move(path)) {}
        bool Write(const char* data, qint64 size) override {
            bytes_.append(data, size);
            return true;
        }
        bool Commit() override {
            owner_.files[path_] = bytes_;
            return true;
        }
        QString ErrorString() const override { return QString(); }

    private:
        MemoryFileWriter& owner_;
        QString path_;
        QByteArray bytes_;
    };
};

class MidiTest : public ::testing::Test {
protected:
    MidiTest() {
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = kDefaultSignatureRecord;
    }

    int Add(const Ev& e) {
        score.Partition[next] = EventRecord(e);
        return next++;
    }
    void AddAll(std::initializer_list<Ev> events) {
        for (const Ev& e : events) {
            Add(e);
        }
    }

    MidiContext Context() { return MidiContext{midi, score, layout, errors, prompts, writer}; }
    int16_t Create(bool repeats = true, int16_t start = 2, bool useFactor = false, double factor = 1.0) {
        MidiContext context = Context();
        return CreateMidi(context, kPath, repeats, start, useFactor, factor);
    }
    bool Written() const { return writer.files.count(kPath) != 0; }
    QByteArray File() const {
        const auto found = writer.files.find(kPath);
        return found == writer.files.end() ? QByteArray() : found->second;
    }

    const QString kPath = QStringLiteral("/scores/Temp.mid");
    FakePrompts prompts;
    ErrorReporter errors{prompts};
    ScoreState score;
    LayoutState layout;
    MidiState midi;
    MemoryFileWriter writer;
    int next = 2;
};

// Expected bytes, written out by hand; a mismatch prints both as hex lines of 16 bytes.
struct Bytes {
    Bytes() = default;
    Bytes(std::initializer_list<uint8_t> bytes) : v(bytes) {}
    explicit Bytes(std::vector<uint8_t> bytes) : v(std::move(bytes)) {}
    size_t size() const { return v.size(); }
    uint8_t operator[](size_t i) const { return v[i]; }
    bool operator==(const Bytes&) const = default;
    std::vector<uint8_t> v;
};

inline void PrintTo(const Bytes& bytes, std::ostream* os) {
    static const char digits[] = "0123456789ABCDEF";
    *os << bytes.size() << " bytes";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % 16 == 0) {
            *os << "\n  " << std::setw(4) << std::setfill('0') << std::hex << i << std::dec << ':';
        }
        *os << ' ' << digits[bytes[i] >> 4] << digits[bytes[i] & 0xF];
    }
}

inline Bytes operator+(Bytes a, const Bytes& b) {
    a.v.insert(a.v.end(), b.v.begin(), b.v.end());
    return a;
}

inline Bytes FromByteArray(const QByteArray& bytes) {
    return Bytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

inline Bytes Header(uint8_t tracks, uint8_t divisionHigh, uint8_t divisionLow) {
    return {0x4D, 0x54, 0x68, 0x64, 0x00,   0x00,         0x00,
            0x06, 0x00, 0x01, 0x00, tracks, divisionHigh, divisionLow};
}

// The first track: the tempo event (microseconds a quarter), an empty name, the time signature (beats,
// the power of two of the unit, 24 MIDI clocks a click, 8 thirty-seconds a quarter), the end.
inline Bytes Conductor(uint32_t quarter = 500000, uint8_t beats = 4, uint8_t unitPower = 2) {
    return {0x4D,
            0x54,
            0x72,
            0x6B,
            0x00,
            0x00,
            0x00,
            0x17, // chunk of 23 bytes
            0x00,
            0xFF,
            0x51,
            0x03,
            uint8_t(quarter >> 16),
            uint8_t(quarter >> 8),
            uint8_t(quarter), // tempo
            0x00,
            0xFF,
            0x03,
            0x00, // empty name
            0x00,
            0xFF,
            0x58,
            0x04,
            beats,
            unitPower,
            0x18,
            0x08, // time signature
            0x00,
            0xFF,
            0x2F,
            0x00}; // end
}

// The set-up of a track over channels a and a + 1 (0-based).
inline Bytes TrackSetUp(uint8_t nameDigit, uint8_t a, uint8_t programA, uint8_t programB, uint8_t volume) {
    const uint8_t b = a + 1;
    Bytes setup = {0x00, 0xFF, 0x03, 0x07, 0x50, 0x69, 0x73, 0x74, 0x65, 0x20, nameDigit};
    for (uint8_t ch : {a, b}) {
        setup = setup + Bytes{0x00, uint8_t(0xB0 | ch), 0x64, 0x00, 0x00, 0x65, 0x00, 0x00, 0x06, 0x08,
                              0x00, uint8_t(0xE0 | ch), 0x00, 0x40};
    }
    setup = setup + Bytes{0x00, uint8_t(0xC0 | a), programA, 0x00, uint8_t(0xC0 | b), programB};
    for (auto [controller, value] : {std::pair<uint8_t, uint8_t>{0x07, volume},
                                     {0x0A, 0x40},
                                     {0x5D, 0x00},
                                     {0x5B, 0x00},
                                     {0x5C, 0x00},
                                     {0x5F, 0x00}}) {
        setup = setup +
                Bytes{0x00, uint8_t(0xB0 | a), controller, value, 0x00, uint8_t(0xB0 | b), controller, value};
    }
    return setup;
}

// Harmonica (instrument 23, program 22) at volume 0x64 on channels 1 and 2, channel 2 on program 16.
inline Bytes MelodySetup() {
    return TrackSetUp(0x31, 0, 0x16, 0x10, 0x64);
}
// Instrument 1 (program 0) at volume 0x50 on channels 3 and 4.
inline Bytes AccompSetup() {
    return TrackSetUp(0x32, 2, 0x00, 0x00, 0x50);
}

inline Bytes Track(const Bytes& setup, const Bytes& events) {
    const Bytes end = {0x00, 0xFF, 0x2F, 0x00};
    const size_t length = setup.size() + events.size() + end.size();
    return Bytes{0x4D,
                 0x54,
                 0x72,
                 0x6B,
                 uint8_t(length >> 24),
                 uint8_t(length >> 16),
                 uint8_t(length >> 8),
                 uint8_t(length)} +
           setup + events + end;
}

// A melody note: the delay before it, note on, its duration, note off.
inline Bytes Note(const Bytes& delay, uint8_t note, const Bytes& duration) {
    return delay + Bytes{0x90, note, 0x5F} + duration + Bytes{0x80, note, 0x50};
}

// A chord on channel 3: every note on at once, then every note off after `duration`.
inline Bytes Chord(const Bytes& delay, const Bytes& notes, const Bytes& duration) {
    Bytes on = delay + Bytes{0x92};
    Bytes off = duration + Bytes{0x82};
    for (size_t i = 0; i < notes.size(); ++i) {
        on = on + (i ? Bytes{0x00, notes[i], 0x5F} : Bytes{notes[i], 0x5F});
        off = off + (i ? Bytes{0x00, notes[i], 0x50} : Bytes{notes[i], 0x50});
    }
    return on + off;
}

// The chord text of C major.
inline const QString kCMajor = QStringLiteral("C%30%34%37%30%%%");

} // namespace midi_test
