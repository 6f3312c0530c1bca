// Writing the file: the replacement through a temporary file and the codes of its failures.
#include "midi_fixture.h"
#include "support/faulty_file_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace midi_test {
namespace {

const QByteArray kOldFile("previous file");

class WriteMidiFileTest : public MidiTest {
protected:
    WriteMidiFileTest() {
        path = dir.filePath(QStringLiteral("Temp.mid"));
        QFile old(path);
        EXPECT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(kOldFile);
        midi.TrackEvents = QStringLiteral(" 00 90 3C 5F 83 60 80 3C 50");
        midi.TrackCountText = QStringLiteral("02");
    }
    QByteArray OnDisk() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList FilesInFolder() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
    QString path;
};

TEST_F(WriteMidiFileTest, ReplacesTheFileAndEmptiesTheEvents) {
    EXPECT_EQ(WriteMidiFile(midi, score, errors, DefaultFileWriter(), path), 0);
    EXPECT_EQ(FromByteArray(OnDisk()),
              Header(2, 0x01, 0xE0) + Conductor() + Track(MelodySetup(), Note({0x00}, 0x3C, {0x83, 0x60})));
    EXPECT_TRUE(midi.TrackEvents.isEmpty());
    EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("Temp.mid")}) << "no temporary file left";
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(WriteMidiFileTest, ATempoOf0IsTakenAs90) {
    score.Tempo = 0;
    EXPECT_EQ(WriteMidiFile(midi, score, errors, DefaultFileWriter(), path), 0);
    EXPECT_EQ(score.Tempo, 90);
    EXPECT_EQ(FromByteArray(OnDisk().left(14 + 31)), Header(2, 0x01, 0xE0) + Conductor(666667));
}

struct FaultCase {
    const char* name;
    FaultyFileWriter::Fault fault;
    qint64 bytesBeforeFault;
    int code;
};

class WriteMidiFileFaultTest : public WriteMidiFileTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(WriteMidiFileFaultTest, ReportsTheCodeAndKeepsThePreviousFile) {
    FaultyFileWriter writer(GetParam().fault, GetParam().bytesBeforeFault);
    EXPECT_EQ(WriteMidiFile(midi, score, errors, writer, path), -1);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #%1").arg(GetParam().code));
    EXPECT_EQ(OnDisk(), kOldFile);
    EXPECT_EQ(FilesInFolder(), QStringList{QStringLiteral("Temp.mid")});
    EXPECT_FALSE(midi.TrackEvents.isEmpty()) << "the events stay for another try";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WriteMidiFileFaultTest,
    ::testing::Values(FaultCase{"FileCannotBeCreated", FaultyFileWriter::Fault::AtBegin, 0, 3},
                      FaultCase{"HeaderCannotBeWritten", FaultyFileWriter::Fault::AfterBytes, 10, 3},
                      FaultCase{"TracksCannotBeWritten", FaultyFileWriter::Fault::AfterBytes, 20, 5},
                      FaultCase{"FileCannotBeReplaced", FaultyFileWriter::Fault::AtCommit, 0, 2}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(WriteMidiFileTest, TheCreationMessageNamesThePath) {
    FaultyFileWriter writer(FaultyFileWriter::Fault::AtBegin);
    WriteMidiFile(midi, score, errors, writer, path);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text,
              QStringLiteral("Impossible de créer le fichier ") + path +
                  QStringLiteral(" . Vérifiez que le disque n'est pas plein ou protégé "
                                 "en écriture."));
}

TEST_F(WriteMidiFileTest, AMissingFolderIsCode3) {
    const QString missing = dir.filePath(QStringLiteral("missing/Temp.mid"));
    EXPECT_EQ(WriteMidiFile(midi, score, errors, DefaultFileWriter(), missing), -1);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #3"));
}

TEST_F(WriteMidiFileTest, NoEventsIsCode2AndWritesNothing) {
    midi.TrackEvents.clear();
    EXPECT_EQ(WriteMidiFile(midi, score, errors, DefaultFileWriter(), path), -1);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text,
              QStringLiteral("Impossible d'écrire dans le fichier ") + path +
                  QStringLiteral(" . Vérifiez que le disque n'est pas plein ou protégé "
                                 "en écriture, ou que le fichier n'est pas en cours "
                                 "d'utilisation."));
    EXPECT_EQ(OnDisk(), kOldFile);
}

TEST_F(WriteMidiFileTest, ImportPreviewEventsAreWrittenAsTheyStand) {
    // The import fills TrackEvents itself: two notes on another channel.
    midi.TrackEvents = QStringLiteral(" 00 91 40 64 60 81 40 00 00 91 43 64 60 81 43 00");
    EXPECT_EQ(WriteMidiFile(midi, score, errors, DefaultFileWriter(), path), 0);
    const Bytes events = {0x00, 0x91, 0x40, 0x64, 0x60, 0x81, 0x40, 0x00,
                          0x00, 0x91, 0x43, 0x64, 0x60, 0x81, 0x43, 0x00};
    EXPECT_EQ(FromByteArray(OnDisk()), Header(2, 0x01, 0xE0) + Conductor() + Track(MelodySetup(), events));
}

TEST_F(MidiTest, MakeMidiFileWithoutEventsStopsAfterTheConductorTrack) {
    const MidiFileImage image = MakeMidiFile(midi, score, errors);
    EXPECT_EQ(image.failureCode, 2);
    EXPECT_EQ(FromByteArray(image.header), Header(3, 0x01, 0xE0));
    EXPECT_EQ(FromByteArray(image.tracks), Conductor());
}

} // namespace
} // namespace midi_test
