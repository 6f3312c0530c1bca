// Hostile MIDI files through the real converter program: each ends in time and bounded memory with exit 0
// and a whole output, or exit 1 and one line saying why; a damaged file imports what it holds and says so.
#include "converter_run.h"
#include "output_checks.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace {

// Builds MIDI files byte by byte, most of them wrong in one respect, and converts each to MIDI
// with the real program under limits of memory and time. Header and TrackChunk give well-formed
// pieces, which the input functions join, cut or overfill. The test then expects a single line of
// error and no output, or a whole MIDI file with a warning; in both cases the text named by the
// case must appear.
constexpr qint64 kAddressSpace = qint64(1) << 30;
constexpr int kTimeoutMs = 60000;

// Big-endian, by way of eight hex digits: the 40 bytes of kNotes give "00000028", thus 00 00 00
// 28.
QByteArray Be32(quint32 n) {
    return QByteArray::fromHex(QByteArray::number(n, 16).rightJustified(8, '0'));
}

// A format 1 header with 480 ticks per quarter by default. The track count must fit four hex
// digits: beyond 65535 a fifth would shift the division.
QByteArray Header(int tracks, const char* division = "01e0") {
    return QByteArray::fromHex(QByteArray("4d546864000000060001") +
                               QByteArray::number(tracks, 16).rightJustified(4, '0') + division);
}

// The length is taken from the events, so damage inside them leaves the chunk itself sound.
QByteArray TrackChunk(const QByteArray& events) {
    return QByteArray("MTrk") + Be32(quint32(events.size())) + events;
}

// Quarters C5 D5 E5 F5 with their note-offs, and the end of the track.
const QByteArray kNotes = QByteArray::fromHex("0090485083608048400090"
                                              "4a5083608"
                                              "04a400090"
                                              "4c508360804c40"
                                              "00904d508360804d4000ff2f00");

QString Put(const QTemporaryDir& dir, const QByteArray& bytes) {
    return PutInput(dir, QStringLiteral("in.mid"), bytes);
}

QString Random(const QTemporaryDir& dir) {
    std::mt19937 random(20270104);
    QByteArray bytes(8192, Qt::Uninitialized);
    for (char& b : bytes) {
        b = char(random() & 0xFF);
    }
    return Put(dir, bytes);
}
// The header and the chunk length are right; the noise begins with the events, past the checks on
// the file's form.
QString RandomAfterAHeader(const QTemporaryDir& dir) {
    std::mt19937 random(22);
    QByteArray bytes(65536, Qt::Uninitialized);
    for (char& b : bytes) {
        b = char(random() & 0xFF);
    }
    return Put(dir, Header(1) + TrackChunk(bytes));
}
QString Smpte(const QTemporaryDir& dir) {
    // The high bit of e7 marks SMPTE time: e7 is -25, for 25 frames a second, and 28 is 40 ticks a
    // frame. Such a division has no quarter note to count from.
    return Put(dir, Header(1, "e728") + TrackChunk(kNotes));
}
QString HeaderAlone(const QTemporaryDir& dir) {
    return Put(dir, Header(1));
}
QString ChunkLongerThanTheFile(const QTemporaryDir& dir) {
    // Claims 2147483647 bytes where 36 follow: the four notes are whole, only the end-of-track
    // event is cut off.
    return Put(dir, Header(1) + "MTrk" + Be32(0x7FFFFFFF) + kNotes.left(kNotes.size() - 4));
}
QString CutInADelta(const QTemporaryDir& dir) {
    // 30 bytes are the 8 of the chunk's head and 22 of events: C5 and D5 complete, then E5
    // switched on. The 83 begins a delta whose next byte never comes.
    return Put(dir, Header(1) + TrackChunk(kNotes).left(30) + QByteArray::fromHex("83"));
}
QString EndlessVariableLength(const QTemporaryDir& dir) {
    // The first 9 bytes are one complete C5. Each 80 after them says that another byte of the same
    // number follows, so the reader has to stop counting by itself.
    return Put(dir, Header(1) + TrackChunk(kNotes.left(9) + QByteArray(100000, char(0x80))));
}
// A million note-ons a croche apart by running status, never released.
QString MillionNotesNeverReleased(const QTemporaryDir& dir) {
    QByteArray events = QByteArray::fromHex("00903c64");
    for (int i = 0; i < 1000000; ++i) {
        // 81 70 is 1 * 128 + 112 = 240 ticks, half a quarter. No status byte follows, as the 90 of
        // the first event still holds; the pitches run from 48 to 87 and start over.
        events += QByteArray::fromHex("8170");
        events += char(0x30 + i % 40);
        events += char(0x64);
    }
    return Put(dir, Header(1) + TrackChunk(events));
}
// Notes a quarter apart after silences of the longest delta (a quarter of a billion ticks).
QString LongestDeltas(const QTemporaryDir& dir) {
    QByteArray events;
    for (int i = 0; i < 1000; ++i) {
        // ff ff ff 7f is 268435455, the largest delta four bytes can hold; 83 60 is 480 ticks, one
        // quarter. A thousand such silences add up to more than 32 bits can count.
        events += QByteArray::fromHex("ffffff7f904850") + QByteArray::fromHex("8360804840");
    }
    return Put(dir, Header(1) + TrackChunk(events + QByteArray::fromHex("00ff2f00")));
}
QString SeventyThousandTracks(const QTemporaryDir& dir) {
    QByteArray tracks;
    for (int i = 0; i < 70000; ++i) {
        tracks += TrackChunk(QByteArray::fromHex("00ff2f00"));
    }
    // The header's 16-bit count stops at 65535 while 70001 chunks follow. The notes are in the
    // first, so they come in even if the later tracks are left out.
    return Put(dir, Header(0xFFFF) + TrackChunk(kNotes) + tracks);
}
QString Fifo(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("in.mid"));
    mkfifo(QFile::encodeName(path).constData(), 0600);
    return path;
}
QString LinkToDevZero(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("in.mid"));
    // The name ends in .mid but leads to a device without end, so the check has to look at what
    // the link points to.
    QFile::link(QStringLiteral("/dev/zero"), path);
    return path;
}
QString OneAndAHalfGigabytes(const QTemporaryDir& dir) {
    const QString path = Put(dir, Header(1) + TrackChunk(kNotes));
    QFile file(path);
    if (file.open(QIODevice::ReadWrite)) {
        // The file starts as a good MIDI file and is larger than the address space allowed, so it
        // has to be refused by its size and not read whole.
        file.resize(qint64(1536) << 20); // sparse
    }
    return path;
}

enum class Outcome { Fails, Succeeds };

struct HostileMidiCase {
    const char* name;
    QString (*input)(const QTemporaryDir& dir);
    Outcome outcome;
    // In the error line, or in a warning when the conversion succeeds.
    const char* says;
};

class HostileMidiTest : public testing::TestWithParam<HostileMidiCase> {};

TEST_P(HostileMidiTest, EndsInTimeWithAClearMessage) {
    const HostileMidiCase& c = GetParam();
    QTemporaryDir dir;
    const QString input = c.input(dir);
    const QString output = dir.filePath(QStringLiteral("out.mid"));
    const ConverterRun run =
        RunConverterProgram({input, output}, ChildLimits{false, kAddressSpace}, kTimeoutMs);
    ASSERT_TRUE(run.finished) << "still running after " << kTimeoutMs << " ms";
    EXPECT_EQ(run.exitCode, c.outcome == Outcome::Fails ? 1 : 0) << run.errors.toStdString();
    // Checked for both outcomes: a conversion that succeeds on a damaged file must still say so.
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.says))) << run.errors.toStdString();
    if (c.outcome == Outcome::Fails) {
        EXPECT_EQ(ConverterLines(run).size(), 1) << run.errors.toStdString();
        // Nothing stood at this path before the run, so a refusal must not create the file.
        EXPECT_FALSE(QFile::exists(output));
    } else {
        QFile written(output);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(IsWholeMidiFile(written.readAll()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileMidiTest,
    testing::Values(
        HostileMidiCase{"RandomBytes", Random, Outcome::Fails, "n'est pas un fichier midi"},
        HostileMidiCase{"RandomBytesAfterAHeader", RandomAfterAHeader, Outcome::Fails, "il est endommagé"},
        HostileMidiCase{"SmpteTiming", Smpte, Outcome::Fails, "SMPTE"},
        HostileMidiCase{"HeaderAlone", HeaderAlone, Outcome::Fails, "ne contient aucune note"},
        HostileMidiCase{"ChunkLongerThanTheFile", ChunkLongerThanTheFile, Outcome::Succeeds, "endommagé"},
        HostileMidiCase{"CutInADelta", CutInADelta, Outcome::Succeeds, "endommagé"},
        HostileMidiCase{"EndlessVariableLength", EndlessVariableLength, Outcome::Succeeds, "endommagé"},
        HostileMidiCase{"MillionNotesNeverReleased", MillionNotesNeverReleased, Outcome::Succeeds,
                        "n'ont pas tenu"},
        // The score fills with rests before the first note: nothing to play.
        HostileMidiCase{"LongestDeltas", LongestDeltas, Outcome::Fails, "aucune note"},
        HostileMidiCase{"SeventyThousandTracks", SeventyThousandTracks, Outcome::Succeeds,
                        "plus de 65535 pistes"},
        HostileMidiCase{"Fifo", Fifo, Outcome::Fails, "pas un fichier ordinaire"},
        HostileMidiCase{"LinkToDevZero", LinkToDevZero, Outcome::Fails, "pas un fichier ordinaire"},
        HostileMidiCase{"OneAndAHalfGigabytes", OneAndAHalfGigabytes, Outcome::Fails, "trop grand"}),
    [](const testing::TestParamInfo<HostileMidiCase>& info) { return std::string(info.param.name); });

} // namespace
