// ImportTrack on files written here byte by byte and by the editor's own MIDI writer.
#include "import_fixture.h"
#include "midi/midi_fixture.h"
#include "midi_bytes_fixture.h"
#include "midi_import/track_import.h"

#include <gtest/gtest.h>

namespace import_test {
namespace {

using midi_test::Ev;

class OwnWriterImport : public midi_test::MidiTest {
protected:
    // The score written by CreateMidi, imported back from channel 1.
    ImportedTrack WriteAndImport() {
        EXPECT_EQ(Create(), MidiWritten);
        return ImportTrack(File(), 0);
    }
};

// NOTE: not a blanche on E4 (position 7, note 0x40): its duration's second byte 87 40 reads as the note
// itself, that is as running status.
TEST_F(OwnWriterImport, KeepsTheKindsWhenTheShortestNoteIsACroche) {
    AddAll({Ev{3, 9}, Ev{2, 8}, Ev{1, 6}, Ev{0, 7}, Ev{3, 5}, Ev{2, 4}, Ev{1, 10}, Ev{0, 11}});
    const std::vector<ImportedEvent> events = ReadAll(WriteAndImport().records);
    ASSERT_EQ(events.size(), 8u);
    for (size_t i = 0; i < events.size(); ++i) {
        const ImportedEvent source = ReadImported(score.Partition[2 + i]);
        EXPECT_EQ(events[i].kind, source.kind) << "event " << i;
        EXPECT_FALSE(events[i].dotted) << "event " << i;
        EXPECT_FALSE(events[i].rest) << "event " << i;
    }
}

TEST_F(OwnWriterImport, ThreeEighthsBecomeADottedNoire) {
    AddAll({Ev{3, 9}, Ev{2, 9, true}, Ev{1, 8, true}});
    const std::vector<ImportedEvent> events = ReadAll(WriteAndImport().records);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, 2);
    EXPECT_TRUE(events[1].dotted);
    EXPECT_EQ(events[2].kind, 1);
    EXPECT_TRUE(events[2].dotted);
}

TEST_F(OwnWriterImport, PitchesMoveByWholeOctavesOnly) {
    AddAll({Ev{3, 9}, Ev{3, 8}, Ev{3, 7}, Ev{3, 6}, Ev{3, 5}, Ev{3, 4}, Ev{3, 3}, Ev{3, 2}});
    const ImportedTrack track = WriteAndImport();
    const std::vector<ImportedEvent> events = ReadAll(track.records);
    ASSERT_EQ(events.size(), 8u);
    const int shift = PitchOf(events[0].position, events[0].sharp) - 60;
    EXPECT_EQ(shift % 12, 0);
    for (size_t i = 0; i < events.size(); ++i) {
        const ImportedEvent source = ReadImported(score.Partition[2 + i]);
        EXPECT_EQ(PitchOf(events[i].position, events[i].sharp) - PitchOf(source.position, false), shift)
            << "event " << i;
    }
}

TEST(ImportTrack, WritesTheRecordsOfTheImport) {
    // One croche on C (60): OctaveBase 5, n = 1, position 16; then a C#: position 16 sharp.
    const QByteArray file = Header(0, 1) + Track(Note(0, 0, 60, 240) + Note(0, 0, 61, 240));
    const ImportedTrack track = ImportTrack(file, 0);
    ASSERT_EQ(track.records.size(), 2u);
    EXPECT_EQ(track.records[0], QStringLiteral("3¤16¤¤0¤0¤False¤False¤False¤¤0¤0¤¤False¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    EXPECT_EQ(track.records[1], QStringLiteral("3¤16¤¤0¤1¤False¤False¤False¤¤0¤0¤¤False¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    EXPECT_EQ(track.records[0].count(QChar(kFieldSeparator)), 26);
    EXPECT_EQ(track.ranges.OctaveBase, 5);
}

TEST(ImportTrack, AGapBeforeANoteGivesARestAtPositionOne) {
    // One-byte durations of 96 ticks round to 0 beats: every such duration is one step, a croche.
    const QByteArray file = Header(0, 1) + Track(Note(0, 0, 60, 96) + Note(0, 96, 62, 96));
    const std::vector<ImportedEvent> events = ReadAll(ImportTrack(file, 0).records);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_FALSE(events[0].rest);
    EXPECT_TRUE(events[1].rest);
    EXPECT_EQ(events[1].position, 1);
    EXPECT_EQ(events[1].kind, 3);
    EXPECT_FALSE(events[2].rest);
    EXPECT_EQ(events[2].kind, 3);
}

TEST(ImportTrack, ReadsOnlyTheChosenChannel) {
    // Format 0: notes of channels 1 and 2 interleaved in one track.
    const QByteArray file = Header(0, 1) + Track(Note(0, 0, 60, 240) + Note(1, 0, 48, 480) +
                                                 Note(0, 0, 62, 480) + Note(1, 0, 50, 240));
    const std::vector<ImportedEvent> first = ReadAll(ImportTrack(file, 0).records);
    const std::vector<ImportedEvent> second = ReadAll(ImportTrack(file, 1).records);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(PitchOf(first[1].position, first[1].sharp) - PitchOf(first[0].position, first[0].sharp), 2);
    EXPECT_EQ(first[0].kind, 3);
    EXPECT_EQ(first[1].kind, 2);
    EXPECT_EQ(second[0].kind, 2);
    EXPECT_EQ(second[1].kind, 3);
    EXPECT_TRUE(ImportTrack(file, 2).records.empty());
}

TEST(ImportTrack, StopsAfterTheNoteWrittenAtRecordOneHundred) {
    QByteArray events;
    for (int i = 0; i < 150; ++i) {
        events += Note(0, 0, 60 + i % 12, 240);
    }
    const ImportedTrack track = ImportTrack(Header(0, 1) + Track(events), 0);
    EXPECT_EQ(track.records.size(), 99u); // records 2..100
}

TEST(ImportTrack, ARestAtRecordOneHundredLetsOneMoreNoteIn) {
    QByteArray events;
    for (int i = 0; i < 98; ++i) {
        events += Note(0, 0, 60, 96); // records 2..99
    }
    events += Note(0, 96, 62, 96); // a rest at 100, the note at 101
    events += Note(0, 0, 64, 96);
    const ImportedTrack track = ImportTrack(Header(0, 1) + Track(events), 0);
    ASSERT_EQ(track.records.size(), 100u); // records 2..101
    EXPECT_TRUE(ReadImported(track.records[98]).rest);
    EXPECT_FALSE(ReadImported(track.records[99]).rest);
}

TEST(ImportTrack, RunningStatusIsReadUntilTheNextStatusOrMetaEvent) {
    // Note-offs as note-ons of velocity 0 without status bytes: 90 3C 64 [60] 3C 00 [00] 3E 64 [60] ...
    const QByteArray run = B({0x00, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00, 0x00, 0x3E, 0x64, 0x60, 0x3E, 0x00,
                              0x00, 0x40, 0x64, 0x60, 0x40, 0x00});
    const std::vector<ImportedEvent> events = ReadAll(ImportTrack(Header(0, 1) + Track(run), 0).records);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(PitchOf(events[1].position, false) - PitchOf(events[0].position, false), 2);
    EXPECT_EQ(PitchOf(events[2].position, false) - PitchOf(events[1].position, false), 2);
    for (const ImportedEvent& e : events) {
        EXPECT_EQ(e.kind, 3); // 96 ticks: one step, a croche
    }
    // A note-on status of another channel ends the run too: the later notes are not read.
    const QByteArray stopped = run + B({0x00, 0x91, 0x30, 0x64, 0x60, 0x30, 0x00}) + Note(0, 0, 72, 96);
    EXPECT_EQ(ImportTrack(Header(0, 1) + Track(stopped), 0).records.size(), 3u);
}

TEST(ImportTrack, AFileWithoutNotesOfTheChannelGivesNoEvents) {
    EXPECT_TRUE(ImportTrack(Header(1, 1) + Track(NameEvent("Vide")), 0).records.empty());
    EXPECT_TRUE(ImportTrack(QByteArray(), 0).records.empty());
    EXPECT_TRUE(ImportTrack(QByteArray("not a MIDI file at all"), 0).records.empty());
}

TEST(ImportTrack, ATruncatedFileImportsWhatItHolds) {
    QByteArray events;
    for (int i = 0; i < 12; ++i) {
        events += Note(0, 0, 60 + i, 240);
    }
    const QByteArray file = Header(0, 1) + Track(events);
    const size_t whole = ImportTrack(file, 0).records.size();
    ASSERT_EQ(whole, 12u);
    size_t previous = 0;
    for (qsizetype cut = 0; cut <= file.size(); ++cut) {
        const size_t count = ImportTrack(file.left(cut), 0).records.size();
        EXPECT_LE(count, whole) << "cut at " << cut;
        EXPECT_GE(count, previous) << "cut at " << cut;
        previous = count;
    }
}

TEST(ImportTrack, BytesThatAreAllStatusesEnd) {
    for (int b : {0x90, 0x80, 0xFF, 0x00, 0x3C}) {
        const QByteArray file(100000, static_cast<char>(b));
        const ImportedTrack track = ImportTrack(file, 0);
        EXPECT_LE(track.records.size(), 100u) << "byte " << b;
    }
}

} // namespace
} // namespace import_test
