// brisalto-convert's MIDI and version-1 inputs, run as a program: each input written as a score file and
// read back, drawn and played, and the failures told with exit code 1.
#include "core/score.h"
#include "files/document_file.h"
#include "files/score_text.h"
#include "midi_import/midi_file_read.h"
#include "midi_import/store_import.h"
#include "midi_import/track_import.h"
#include "midi_import/track_listing.h"
#include "score_output.h"
#include "support/build_folders.h"
#include "support/program_run.h"
#include "support/wav_file.h"

#include "midi_import/midi_bytes_fixture.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace {

const QString kConverter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");
const QString kMidiFixtures = QStringLiteral(BRIS_SOURCE_DIR "/tests/midi_import/fixtures/");
const QString kHrmFixture = QStringLiteral(BRIS_SOURCE_DIR "/tests/files/fixtures/clair_de_lune.hrm");

// The converter of the program folder, run to its end.
ProgramRun Convert(const QStringList& arguments) {
    return RunProgram(kConverter, arguments);
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

class ImportInputsTest : public ::testing::Test {
protected:
    QString Out(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

struct TrackCase {
    std::string name;
    const char* file;
    int track;
};

class MidiToScoreTest : public ImportInputsTest, public ::testing::WithParamInterface<TrackCase> {};

// The score file holds the records of the import and the properties named after the file.
TEST_P(MidiToScoreTest, WritesTheImportedRecords) {
    const QString input = kMidiFixtures + QLatin1String(GetParam().file);
    const QString output = Out("imported.bsl");
    QStringList arguments{input, output};
    if (GetParam().track != 1) {
        arguments << QStringLiteral("--track") << QString::number(GetParam().track);
    }
    const ProgramRun run = Convert(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const SmfFile file = ReadSmf(ReadBytes(input));
    const ImportedTrack expected =
        ImportTrack(file, ListEntries(file).at(size_t(GetParam().track - 1)), kImportCapacity);
    const std::vector<QString> partition = ReadScore(output);
    ASSERT_FALSE(expected.records.empty());
    for (size_t i = 0; i < expected.records.size(); ++i) {
        EXPECT_EQ(partition[2 + i], expected.records[i]) << "record " << 2 + i;
    }
    EXPECT_TRUE(partition[2 + expected.records.size()].isEmpty());
    EXPECT_EQ(partition[0],
              ImportedPropertiesRecord(FileLabel(file, QLatin1String(GetParam().file)), expected.tempo,
                                       partition[0].split(QChar(kFieldSeparator))[6].toInt()));
    EXPECT_EQ(partition[1], expected.signatureRecord);
}

INSTANTIATE_TEST_SUITE_P(Files, MidiToScoreTest,
                         ::testing::Values(TrackCase{"LilyPondMelody", "lilypond_melody.mid", 1},
                                           TrackCase{"LilyPondSecondTrack", "lilypond_two_staves.mid", 2},
                                           TrackCase{"MuseScore", "musescore_melody.mid", 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ImportInputsTest, AMidiFileDrawsItsImportedTrack) {
    const ProgramRun run = Convert({kMidiFixtures + QStringLiteral("lilypond_melody.mid"), Out("air.png")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage picture(Out("air.png"));
    ASSERT_FALSE(picture.isNull());
    // The same score drawn from its score file gives the same picture.
    ASSERT_EQ(Convert({kMidiFixtures + QStringLiteral("lilypond_melody.mid"), Out("air.bsl")}).exitCode, 0);
    ASSERT_EQ(Convert({Out("air.bsl"), Out("again.png")}).exitCode, 0);
    EXPECT_EQ(QImage(Out("again.png")), picture);
}

TEST_F(ImportInputsTest, AMidiFileWritesTheMidiFileOfItsImport) {
    const ProgramRun run =
        Convert({kMidiFixtures + QStringLiteral("musescore_melody.mid"), Out("again.mid")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Imported once more, the file written gives the same records.
    const SmfFile source = ReadSmf(ReadBytes(kMidiFixtures + QStringLiteral("musescore_melody.mid")));
    const SmfFile again = ReadSmf(ReadBytes(Out("again.mid")));
    const ImportedTrack first = ImportTrack(source, ListEntries(source).at(0), kImportCapacity);
    const ImportedTrack second = ImportTrack(again, ListEntries(again).at(0), kImportCapacity);
    EXPECT_EQ(second.records, first.records);
}

TEST_F(ImportInputsTest, AMidiFileSoundsAsWav) {
    const ProgramRun run = Convert({kMidiFixtures + QStringLiteral("musescore_melody.mid"), Out("air.wav")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::optional<WavSound> sound = ReadWav(Out("air.wav"));
    ASSERT_TRUE(sound);
    // Twelve notes at tempo 120, 8 seconds written, and the player's grace after them.
    EXPECT_GT(sound->Seconds(), 8.0);
    EXPECT_GT(sound->Peak(), 0.01f);
}

TEST_F(ImportInputsTest, ListTracksPrintsTheDialogsList) {
    const QString input = kMidiFixtures + QStringLiteral("lilypond_two_staves.mid");
    const ProgramRun run = Convert({input, QStringLiteral("--list-tracks")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const SmfFile file = ReadSmf(ReadBytes(input));
    QString expected;
    int n = 0;
    for (const ImportEntry& entry : ListEntries(file)) {
        expected += QStringLiteral("%1\t%2\n").arg(++n).arg(EntryText(entry));
    }
    EXPECT_EQ(run.out, expected);
}

// Entries past 16 are imported: a file of twenty tracks, the last one chosen.
TEST_F(ImportInputsTest, TrackTakesAnyListedEntry) {
    QByteArray tracks;
    for (int t = 0; t < 20; ++t) {
        const QByteArray body = QByteArray::fromHex("0090") + char(60 + t) + QByteArray::fromHex("50836080") +
                                char(60 + t) + QByteArray::fromHex("4000ff2f00");
        tracks += QByteArray("MTrk") + QByteArray::fromHex("000000") + char(body.size()) + body;
    }
    const QString input = Out("twenty.mid");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("4d546864000000060001001401e0") + tracks);
    file.close();
    const ProgramRun run = Convert({input, Out("out.bsl"), QStringLiteral("--track"), QStringLiteral("20")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // G5 (79): position 5.
    EXPECT_EQ(ReadScore(Out("out.bsl"))[2].split(QChar(kFieldSeparator)).value(1), QStringLiteral("5"));
}

// A MIDI file larger than any is refused before it is read, in the words of the editor's dialog.
TEST_F(ImportInputsTest, AMidiFileTooLargeIsRefusedAsTheDialogRefusesIt) {
    const QString input = Out("huge.mid");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(1536) << 20)); // 1.5 GB, sparse
    file.close();
    const ProgramRun run = Convert({input, Out("out.bsl")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors, QStringLiteral("brisalto-convert: ") + MidiFileProblem(input) + QLatin1Char('\n'));
    EXPECT_FALSE(QFile::exists(Out("out.bsl")));
}

TEST_F(ImportInputsTest, WhatDidNotComeInAsItIsIsSaid) {
    // Two-note chords: the converter warns of the notes left out.
    const QString input = Out("chords.mid");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(import_test::TwoChordsFile());
    file.close();
    const ProgramRun run = Convert({input, Out("out.mid")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QStringLiteral("warning: 2 notes importées.")))
        << run.errors.toStdString();
}

TEST_F(ImportInputsTest, AVersionOneScoreBecomesAScoreFile) {
    const ProgramRun run = Convert({kHrmFixture, Out("lune.bsl")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const std::vector<QString> partition = ReadScore(Out("lune.bsl"));
    EXPECT_EQ(partition[0], QStringLiteral("Au clair de la lune¤Anonyme¤¤¤Une chanson¤120¤"));
    EXPECT_EQ(partition[1].split(QChar(kFieldSeparator))[3], QStringLiteral("1000000"));
    ScoreState score;
    score.Partition = partition;
    EXPECT_EQ(FirstEmptyRecord(score), 12);
    // Drawn and played as well.
    EXPECT_EQ(Convert({kHrmFixture, Out("lune.png")}).exitCode, 0);
    EXPECT_FALSE(QImage(Out("lune.png")).isNull());
    EXPECT_EQ(Convert({kHrmFixture, Out("lune.mid")}).exitCode, 0);
    EXPECT_FALSE(ReadBytes(Out("lune.mid")).isEmpty());
}

TEST_F(ImportInputsTest, AScoreFileIsWrittenBackAsItWasRead) {
    ASSERT_EQ(Convert({kHrmFixture, Out("first.bsl")}).exitCode, 0);
    const ProgramRun run = Convert({Out("first.bsl"), Out("second.bsl")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(ReadScore(Out("second.bsl")), ReadScore(Out("first.bsl")));
}

struct FailureCase {
    std::string name;
    QStringList arguments;
    QString message;
};

class ConvertFailureTest : public ImportInputsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConvertFailureTest, SaysWhyWithExitCodeOne) {
    QStringList arguments;
    for (const QString& argument : GetParam().arguments) {
        arguments << (argument.startsWith(u'@') ? Out(argument.mid(1).toLatin1().constData()) : argument);
    }
    const ProgramRun run = Convert(arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(GetParam().message)) << run.errors.toStdString();
    EXPECT_FALSE(QFile::exists(Out("out.bsl")));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ConvertFailureTest,
    ::testing::Values(
        FailureCase{"TrackNotListed",
                    {kMidiFixtures + QStringLiteral("lilypond_two_staves.mid"), QStringLiteral("@out.bsl"),
                     QStringLiteral("--track"), QStringLiteral("5")},
                    QStringLiteral("lists 2 tracks")},
        FailureCase{"TrackZero",
                    {kMidiFixtures + QStringLiteral("lilypond_melody.mid"), QStringLiteral("@out.bsl"),
                     QStringLiteral("--track"), QStringLiteral("0")},
                    QStringLiteral("--track must be a track number from 1")},
        FailureCase{"ListTracksOfNoMidiFile",
                    {kHrmFixture, QStringLiteral("--list-tracks")},
                    QStringLiteral("n'est pas un fichier midi")},
        FailureCase{"MissingMidiFile",
                    {QStringLiteral("/nonexistent/air.mid"), QStringLiteral("@out.bsl")},
                    QStringLiteral("cannot read")},
        FailureCase{"MissingVersionOneScore",
                    {QStringLiteral("/nonexistent/air.hrm"), QStringLiteral("@out.bsl")},
                    QStringLiteral("/nonexistent/air.hrm")},
        FailureCase{"ScoreFolderMissing",
                    {kHrmFixture, QStringLiteral("/nonexistent/folder/out.bsl")},
                    QStringLiteral("brisalto-convert:")}),
    [](const auto& info) { return info.param.name; });

} // namespace
