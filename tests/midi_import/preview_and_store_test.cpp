// The preview file of a channel, and the imported track stored into the score.
#include "core/note_buffer.h"
#include "midi/midi_fixture.h"
#include "midi_bytes_fixture.h"
#include "midi_import/import_scope.h"
#include "midi_import/store_import.h"
#include "midi_import/track_preview.h"

#include <gtest/gtest.h>

namespace import_test {
namespace {

TEST(PreviewTrackEvents, EachNoteOfTheChannelLastsItsDeltaWithoutRests) {
    const QByteArray file =
        Header(1, 2) + Track({}) +
        Track(Note(0, 0, 60, 480) + Note(1, 0, 40, 480) + Note(0, 960, 62, 240) + Note(0, 0, 64, 96));
    EXPECT_EQ(PreviewTrackEvents(file, 0), QStringLiteral(" 00 90 3C 5F 83 60 80 3C 50"
                                                          " 00 90 3E 5F 81 70 80 3E 50"
                                                          " 00 90 40 5F 60 80 40 50"));
    EXPECT_EQ(PreviewTrackEvents(file, 1), QStringLiteral(" 00 90 28 5F 83 60 80 28 50"));
}

TEST(PreviewTrackEvents, BytesOfADamagedFileStillMakeWellFormedEvents) {
    // A note past 7F and a delta cut by the end of the file.
    const QByteArray file = B({0x90, 0xC8, 0x64, 0x83});
    EXPECT_EQ(PreviewTrackEvents(file, 0), QStringLiteral(" 00 90 48 5F 83 00 80 48 50"));
    EXPECT_TRUE(PreviewTrackEvents(QByteArray(), 0).isEmpty());
}

class PreviewTrackTest : public midi_test::MidiTest {};

TEST_F(PreviewTrackTest, WritesATwoTrackFileOfTheNotes) {
    const QByteArray file = Header(1, 2) + Track({}) + Track(Note(0, 0, 60, 480) + Note(0, 0, 62, 480));
    ASSERT_EQ(PreviewTrack(midi, score, errors, writer, file, 0, kPath), 0);
    const QByteArray preview = File();
    ASSERT_FALSE(preview.isEmpty());
    EXPECT_EQ(preview.mid(10, 2), B({0x00, 0x02})); // two tracks
    EXPECT_NE(preview.indexOf(B({0x00, 0x90, 0x3C, 0x5F, 0x83, 0x60, 0x80, 0x3C, 0x50, 0x00, 0x90, 0x3E})),
              -1);
    EXPECT_TRUE(midi.TrackEvents.isEmpty());
}

TEST_F(PreviewTrackTest, AChannelWithoutNotesWritesNoFile) {
    EXPECT_EQ(PreviewTrack(midi, score, errors, writer, Header(1, 1) + Track({}), 0, kPath), -1);
    EXPECT_FALSE(Written());
}

TEST(ImportedPropertiesRecord, NameTempoSpacingAndThirteenEmptyFields) {
    EXPECT_EQ(ImportedPropertiesRecord(QStringLiteral("Air"), 120, 150),
              QStringLiteral("Air¤¤¤C¤¤120¤150¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    // The separators of fields and records cannot stand in a name.
    EXPECT_EQ(ImportedPropertiesRecord(QStringLiteral("A¤i§r"), 90, 180),
              QStringLiteral("Air¤¤¤C¤¤90¤180¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    EXPECT_EQ(ImportedPropertiesRecord(QString(255, u'n'), 120, 150).indexOf(QChar(kFieldSeparator)), 100);
}

TEST(StoreImportedTrack, ReplacesTheEventsAndKeepsTheSignature) {
    ScoreState score;
    score.Partition[1] = kDefaultSignatureRecord;
    for (int i = 2; i < 40; ++i) {
        score.Partition[i] = QStringLiteral("old¤");
    }
    score.Tempo = 100;
    score.BeatWidth = 170;
    NoteBufferRecord buffer;
    MidiState midi;
    MidiImportScope scope{score, buffer, midi};
    const ImportedTrack track =
        ImportTrack(Header(0, 1) + Track(Note(0, 0, 60, 240) + Note(0, 0, 61, 480)), 0);
    ASSERT_EQ(StoreImportedTrack(scope, track, QStringLiteral("Air")), 2);
    EXPECT_EQ(score.Partition[0], ImportedPropertiesRecord(QStringLiteral("Air"), 100, 170));
    EXPECT_EQ(score.Partition[1], kDefaultSignatureRecord);
    EXPECT_EQ(score.Partition[2], track.records[0]);
    EXPECT_EQ(score.Partition[3], track.records[1]);
    EXPECT_TRUE(score.Partition[4].isEmpty());
    EXPECT_TRUE(score.Partition[39].isEmpty());
    EXPECT_EQ(FirstEmptyRecord(score), 4);
    // The buffer keeps the last note's values: a noire at position 16 with its sharp.
    EXPECT_EQ(buffer.Kind, 2);
    EXPECT_EQ(buffer.Position, 16);
    EXPECT_EQ(buffer.Accidental, 1);
    EXPECT_FALSE(buffer.Rest);
    EXPECT_EQ(midi.TrackCountText, QStringLiteral("02"));
}

} // namespace
} // namespace import_test
