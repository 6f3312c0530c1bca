// The preview file of an entry, and the imported track stored into the score.
#include "core/note_buffer.h"
#include "import_fixture.h"
#include "midi/midi_fixture.h"
#include "midi_bytes_fixture.h"
#include "midi_import/import_scope.h"
#include "midi_import/track_preview.h"

#include <gtest/gtest.h>

namespace import_test {
namespace {

TEST(PreviewTrackEvents, TheMelodyOfTheEntryWithItsRestsAtFourHundredEightyTicks) {
    // 240 ticks a quarter: a quarter, a half rest, an eighth; a chord keeps its highest note.
    const QByteArray file = Header(1, 2, 240) + Track({}) +
                            Track(Note(0, 0, 60, 240) + Note(0, 480, 62, 120) +
                                  B({0x00, 0x90, 0x40, 0x50, 0x00, 0x90, 0x43, 0x50}) + VarLen(240) +
                                  B({0x80, 0x40, 0x40, 0x00, 0x80, 0x43, 0x40}));
    const SmfFile smf = ReadSmf(file);
    const std::vector<ImportEntry> entries = ListEntries(smf);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(PreviewTrackEvents(smf, entries[0], 100), QStringLiteral(" 00 90 3C 5F 83 60 80 3C 50"
                                                                       " 87 40 90 3E 5F 81 70 80 3E 50"
                                                                       " 00 90 43 5F 83 60 80 43 50"));
    EXPECT_EQ(PreviewTrackEvents(smf, entries[0], 1), QStringLiteral(" 00 90 3C 5F 83 60 80 3C 50"));
}

class PreviewTrackTest : public midi_test::MidiTest {};

TEST_F(PreviewTrackTest, WritesATwoTrackFileOfTheNotesAtTheFilesTempo) {
    const SmfFile smf =
        ReadSmf(Header(1, 2) + Track(TempoEvent(600000)) + Track(Note(0, 0, 60, 480) + Note(0, 0, 62, 480)));
    score.Tempo = 90;
    ASSERT_EQ(PreviewTrack(midi, score, errors, writer, smf, ListEntries(smf)[0], kPath), 0);
    const QByteArray preview = File();
    ASSERT_FALSE(preview.isEmpty());
    EXPECT_EQ(preview.mid(10, 2), B({0x00, 0x02})); // two tracks
    EXPECT_NE(preview.indexOf(B({0x00, 0x90, 0x3C, 0x5F, 0x83, 0x60, 0x80, 0x3C, 0x50, 0x00, 0x90, 0x3E})),
              -1);
    // Played at the file's 100 a minute; the score keeps its own tempo.
    EXPECT_EQ(score.Tempo, 90);
    EXPECT_TRUE(midi.TrackEvents.isEmpty());
}

TEST(ImportedPropertiesRecord, NameTempoSpacingAndThirteenEmptyFields) {
    EXPECT_EQ(ImportedPropertiesRecord(QStringLiteral("Air"), 120, 150),
              QStringLiteral("Air¤¤¤C¤¤120¤150¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    // The separators of fields and records cannot stand in a name.
    EXPECT_EQ(ImportedPropertiesRecord(QStringLiteral("A¤i§r"), 90, 180),
              QStringLiteral("Air¤¤¤C¤¤90¤180¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    EXPECT_EQ(ImportedPropertiesRecord(QString(255, u'n'), 120, 150).indexOf(QChar(kFieldSeparator)), 100);
}

TEST(StoreImportedTrack, ReplacesTheEventsAndWritesTheSignaturesAndTempo) {
    ScoreState score;
    score.Partition[1] = kDefaultSignatureRecord;
    for (int i = 2; i < 40; ++i) {
        score.Partition[i] = QStringLiteral("old¤");
    }
    score.BeatWidth = 170;
    NoteBufferRecord buffer;
    MidiState midi;
    MidiImportScope scope{score, buffer, midi};
    // Tempo 100, 3/4, D major; a dotted blanche on C#5.
    const ImportedTrack track =
        ImportBytes(Header(0, 1) + Track(TempoEvent(600000) + TimeSignatureEvent(3, 2) +
                                         KeySignatureEvent(2) + Note(0, 0, 73, 1440)));
    ASSERT_EQ(StoreImportedTrack(scope, track, QStringLiteral("Air")), 1);
    EXPECT_EQ(score.Partition[0], ImportedPropertiesRecord(QStringLiteral("Air"), 100, 170));
    EXPECT_EQ(score.Partition[1], QStringLiteral("10¤3¤4¤1100000¤¤¤¤¤¤2¤0¤¤¤¤¤¤"));
    EXPECT_EQ(score.Partition[2], track.records[0]);
    EXPECT_TRUE(score.Partition[3].isEmpty());
    EXPECT_TRUE(score.Partition[39].isEmpty());
    EXPECT_EQ(score.Tempo, 100);
    EXPECT_EQ(score.TimeSigBeats, 3);
    EXPECT_EQ(score.TimeSigUnit, 4);
    EXPECT_TRUE(score.KeySharps[1] && score.KeySharps[2] && !score.KeySharps[3]);
    EXPECT_FALSE(score.KeyFlats[1]);
    // The buffer keeps the last record's values: a dotted blanche at position 9, in the key.
    EXPECT_EQ(buffer.Kind, 1);
    EXPECT_TRUE(buffer.Dotted);
    EXPECT_EQ(buffer.Position, 9);
    EXPECT_EQ(buffer.Accidental, 0);
    EXPECT_FALSE(buffer.Rest);
    EXPECT_EQ(midi.TrackCountText, QStringLiteral("02"));
}

TEST(StoreImportedTrack, FillsTheScoreToItsLastRecord) {
    ScoreState score;
    NoteBufferRecord buffer;
    MidiState midi;
    MidiImportScope scope{score, buffer, midi};
    QByteArray events;
    for (int i = 0; i < 5200; ++i) {
        events += Note(0, 0, 72 + i % 7, 480);
    }
    const ImportedTrack track = ImportBytes(Header(0, 1) + Track(events));
    EXPECT_EQ(StoreImportedTrack(scope, track, QStringLiteral("Long")), kImportCapacity);
    EXPECT_FALSE(score.Partition[kLastSlot].isEmpty());
    EXPECT_TRUE(score.Partition[kLastRecord].isEmpty());
    EXPECT_EQ(track.notesNotFitted, 5200 - kImportCapacity);
}

} // namespace
} // namespace import_test
