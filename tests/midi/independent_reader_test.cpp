// Files written by CreateMidi, read back by an independent MIDI reader (Python's mido).
#include "midi_fixture.h"
#include "support/full_score.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>

namespace midi_test {
namespace {

// Debian's own interpreter, where python3-mido installs; another python3 may lack the module.
QString Python() {
    if (QFile::exists(QStringLiteral("/usr/bin/python3"))) {
        return QStringLiteral("/usr/bin/python3");
    }
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

class IndependentReaderTest : public MidiTest {
protected:
    // Writes the score to a real file and gives what mido reads in it, one fact a line.
    QStringList ReadBack() {
        const QString path = dir.filePath(QStringLiteral("score.mid"));
        MidiContext context{midi, score, layout, errors, prompts, DefaultFileWriter()};
        EXPECT_EQ(CreateMidi(context, path, true, 2, false), MidiWritten);
        QProcess python;
        python.start(Python(), {QStringLiteral(BRIS_SOURCE_DIR "/tests/midi/read_midi.py"), path});
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
};

TEST_F(IndependentReaderTest, PythonHasMido) {
    QProcess python;
    python.start(Python(), {QStringLiteral("-c"), QStringLiteral("import mido")});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << "install python3-mido (tools/install-deps.sh)";
}

TEST_F(IndependentReaderTest, MelodyWithRestSlurAndTriplets) {
    AddAll({Ev{2, 9}, Ev{1, 9, false, true}, Ev{2, 16, true},
            Ev{2, 16, false, false, false, 0, QString(), true}, Ev{3, 6, false, false, true},
            Ev{3, 5, false, false, true}, Ev{3, 4, false, false, true}});
    score.Tempo = 100;
    score.TimeSigBeats = 3;
    const QStringList expected = {
        QStringLiteral("format 1 tracks 2 division 480"),
        QStringLiteral("track 0 name ''"),
        QStringLiteral("tempo 600000"),
        QStringLiteral("time signature 3/4 clocks 24 thirty-seconds 8"),
        QStringLiteral("end 0"),
        QStringLiteral("track 1 name 'Piste 1'"),
        QStringLiteral("program channel 0 program 22"),
        QStringLiteral("program channel 1 program 16"),
        QStringLiteral("volume channel 0 value 100"),
        QStringLiteral("volume channel 1 value 100"),
        QStringLiteral("note channel 0 note 72 start 0 duration 480 velocity 95"),
        QStringLiteral("note channel 0 note 60 start 1440 duration 1200 velocity 95"),
        QStringLiteral("note channel 0 note 77 start 2640 duration 160 velocity 95"),
        QStringLiteral("note channel 0 note 79 start 2800 duration 160 velocity 95"),
        QStringLiteral("note channel 0 note 81 start 2960 duration 160 velocity 95"),
        QStringLiteral("end 3120"),
    };
    EXPECT_EQ(ReadBack(), expected);
}

TEST_F(IndependentReaderTest, ChordsOnTheAccompanimentChannel) {
    AddAll({Ev{2, 9, false, false, false, 0, kCMajor}, Ev{2, 12},
            Ev{1, 13, false, false, false, 0, QStringLiteral("F%35%39%30%35%%%")}});
    midi.AccInstrumentCode = QStringLiteral("19");
    midi.AccVolumeCode = QStringLiteral("50");
    const QStringList read = ReadBack();
    const QStringList expectedAccompaniment = {
        QStringLiteral("track 2 name 'Piste 2'"),
        QStringLiteral("program channel 2 program 24"),
        QStringLiteral("program channel 3 program 24"),
        QStringLiteral("volume channel 2 value 80"),
        QStringLiteral("volume channel 3 value 80"),
        QStringLiteral("note channel 2 note 48 start 0 duration 960 velocity 95"),
        QStringLiteral("note channel 2 note 48 start 0 duration 960 velocity 95"),
        QStringLiteral("note channel 2 note 52 start 0 duration 960 velocity 95"),
        QStringLiteral("note channel 2 note 55 start 0 duration 960 velocity 95"),
        QStringLiteral("note channel 2 note 48 start 960 duration 960 velocity 95"),
        QStringLiteral("note channel 2 note 53 start 960 duration 960 velocity 95"),
        QStringLiteral("note channel 2 note 53 start 960 duration 960 velocity 95"),
        QStringLiteral("note channel 2 note 57 start 960 duration 960 velocity 95"),
        QStringLiteral("end 1920"),
    };
    ASSERT_GE(read.size(), expectedAccompaniment.size());
    EXPECT_EQ(read.front(), QStringLiteral("format 1 tracks 3 division 480"));
    EXPECT_EQ(read.mid(read.size() - expectedAccompaniment.size()), expectedAccompaniment);
}

TEST_F(IndependentReaderTest, LongNotesAndRests) {
    // A rest of nine whole notes, then nine whole notes tied.
    for (int i = 0; i < 9; ++i) {
        Add(Ev{0, 9, false, true});
    }
    Add(Ev{0, 9});
    for (int i = 0; i < 8; ++i) {
        Add(Ev{0, 9, false, false, false, 0, QString(), true});
    }
    const QStringList read = ReadBack();
    EXPECT_TRUE(
        read.contains(QStringLiteral("note channel 0 note 72 start 17280 duration 17280 velocity 95")))
        << read.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(read.back(), QStringLiteral("end 34560"));
}

// A full score (records 2..4999) at tempo 120 plays for some 37 minutes: it is written whole.
TEST_F(IndependentReaderTest, AFullScoreIsWrittenWhole) {
    double seconds = 0;
    for (int r = 2; r < kLastRecord; ++r) {
        score.Partition[r] = FullScoreEvent(r);
        // Its notes are eighths (kind 3) and quarters, neither dotted nor in triplets.
        seconds += score.Partition[r].startsWith(QLatin1Char('3')) ? 0.25 : 0.5;
    }
    score.Tempo = 120;
    const QString path = dir.filePath(QStringLiteral("full.mid"));
    MidiContext context{midi, score, layout, errors, prompts, DefaultFileWriter()};
    ASSERT_EQ(CreateMidi(context, path, true, 2, false), MidiWritten);
    EXPECT_TRUE(prompts.Asked().empty());
    QProcess python;
    python.start(Python(),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, mido\n"
                                 "f = mido.MidiFile(sys.argv[1])\n"
                                 "notes = sum(1 for m in f if m.type == 'note_on' and m.velocity > 0)\n"
                                 "print(notes, round(f.length, 3))\n"),
                  path});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList read =
        QString::fromUtf8(python.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0].toInt(), kLastRecord - 2);
    EXPECT_NEAR(read[1].toDouble(), seconds, 0.001);
    // The time map holds the whole playing time: the last record ends in its last tenth.
    ASSERT_EQ(midi.TimeMap.size(), size_t(std::nearbyint(seconds * 10)) + 1);
    EXPECT_EQ(midi.TimeMap.back(), kLastRecord - 1);
}

} // namespace
} // namespace midi_test
