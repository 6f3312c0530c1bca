// ImportTrack on files written here byte by byte: each fault of the import that read bytes around status
// bytes is a case, with the tempo, signatures, key spelling, octave, chords and capacity.
#include "import_fixture.h"
#include "midi_bytes_fixture.h"

#include <gtest/gtest.h>

namespace import_test {
namespace {

// Notes one after the other on channel 0, each `ticks` long.
QByteArray NoteRun(const std::vector<int>& pitches, int ticks, int channel = 0) {
    QByteArray events;
    for (const int pitch : pitches) {
        events += Note(channel, 0, pitch, ticks);
    }
    return events;
}

std::vector<int> Pitches(const ImportedTrack& track, int fifths = 0, int64_t bar = 48) {
    std::vector<int> pitches;
    for (const Sounded& s : SoundedNotes(track.records, fifths, bar)) {
        pitches.push_back(s.pitch);
    }
    return pitches;
}

TEST(ImportTrack, WritesTheRecordsOfTheImport) {
    // C5 and C#5, croches, in 2/4: the C of the third space and its sharp, then a croche rest.
    const ImportedTrack track = ImportBytes(
        Header(0, 1) + Track(TimeSignatureEvent(2, 2) + Note(0, 0, 72, 240) + Note(0, 0, 73, 240)));
    ASSERT_EQ(track.records.size(), 3u);
    EXPECT_EQ(track.records[0], QStringLiteral("3¤9¤¤0¤0¤False¤False¤False¤¤0¤0¤¤False¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    EXPECT_EQ(track.records[1], QStringLiteral("3¤9¤¤0¤1¤False¤False¤False¤¤0¤0¤¤False¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    EXPECT_EQ(track.records[2], QStringLiteral("2¤1¤¤0¤0¤False¤True¤False¤¤0¤0¤¤False¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    EXPECT_EQ(track.records[0].count(QChar(kFieldSeparator)), 26);
    EXPECT_EQ(track.signatureRecord, QStringLiteral("10¤2¤4¤0000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤"));
    EXPECT_TRUE(ImportSummary(track).isEmpty());
}

// LilyPond's 384 ticks a quarter: a half note was a dotted quarter and a whole note a quarter.
TEST(TodaysFaults, LengthsFollowTheFilesTicksPerQuarter) {
    const ImportedTrack track = ImportBytes(
        Header(1, 1, 384) + Track(Note(0, 0, 72, 768) + Note(0, 0, 74, 768) + Note(0, 0, 76, 1536)));
    const std::vector<ImportedEvent> events = ReadAll(track.records);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, 1);
    EXPECT_EQ(events[1].kind, 1);
    EXPECT_EQ(events[2].kind, 0);
    EXPECT_FALSE(events[0].dotted);
}

// MuseScore ends each note a tick early: the one-tick delta before every note-on made a quarter of each.
TEST(TodaysFaults, NotesATickShortStayTheirLength) {
    const std::vector<int> pitches = {72, 74, 76, 77};
    QByteArray events;
    for (size_t i = 0; i < pitches.size(); ++i) {
        // Note-on, its release as a velocity 0 a tick early, and the next note-on a tick later.
        events +=
            B({i == 0 ? 0x00 : 0x01, 0x90, pitches[i], 0x50}) + VarLen(239) + B({0x90, pitches[i], 0x00});
    }
    const std::vector<ImportedEvent> imported = ReadAll(ImportBytes(Header(1, 1) + Track(events)).records);
    ASSERT_EQ(imported.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(imported[i].kind, 3) << "note " << i;
        EXPECT_FALSE(imported[i].rest) << "note " << i;
    }
    EXPECT_TRUE(imported[4].rest);
    EXPECT_EQ(imported[4].kind, 1);
}

TEST(TodaysFaults, TripletsRestsAndTiesComeInAsWritten) {
    // 2/4: a triplet of croches, a croche rest, a noire across the bar line, a noire.
    const QByteArray events = TimeSignatureEvent(2, 2) + Note(0, 0, 72, 160) + Note(0, 0, 74, 160) +
                              Note(0, 0, 76, 160) + Note(0, 240, 77, 480) + Note(0, 0, 79, 480);
    const std::vector<ImportedEvent> e = ReadAll(ImportBytes(Header(1, 1) + Track(events)).records);
    ASSERT_EQ(e.size(), 8u);
    EXPECT_TRUE(e[0].triplet && e[1].triplet && e[2].triplet);
    EXPECT_TRUE(e[3].rest);
    EXPECT_EQ(e[3].kind, 3);
    EXPECT_EQ(e[4].kind, 3);
    EXPECT_FALSE(e[4].slur);
    EXPECT_EQ(e[5].kind, 3);
    EXPECT_TRUE(e[5].slur);
    EXPECT_EQ(e[6].kind, 2);
    EXPECT_EQ(e[7].kind, 3);
    EXPECT_TRUE(e[7].rest);
}

// A track holding a second channel ended the import at that channel's first status byte.
TEST(TodaysFaults, ATrackWithASecondChannelImportsAllItsNotes) {
    QByteArray events = NoteRun({72, 74}, 480);
    events += Note(3, 0, 50, 480);
    events += NoteRun(std::vector<int>(99, 76), 480);
    const SmfFile file = ReadSmf(Header(1, 2) + Track(TempoEvent(500000)) + Track(events));
    const std::vector<ImportEntry> entries = ListEntries(file);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].notes, 102);
    const ImportedTrack track = ImportTrack(file, entries[0], kImportCapacity);
    EXPECT_EQ(track.notes, 102);
}

// Bytes around a status byte were read as a note: a pitch bend's data made a note number 1.
TEST(TodaysFaults, OtherMessagesMakeNoNotes) {
    const QByteArray events =
        B({0x00, 0xE0, 0x01, 0x90, 0x00, 0xB0, 0x90, 0x01, 0x00, 0xA0, 0x3C, 0x10}) + Note(0, 0, 72, 480);
    const ImportedTrack track = ImportBytes(Header(0, 1) + Track(events));
    EXPECT_EQ(track.notes, 1);
    EXPECT_EQ(Pitches(track), std::vector<int>{72});
}

// The import stopped after 99 notes without a word; it now fills the score and says what did not fit.
TEST(TodaysFaults, NoCapOfOneHundredNotes) {
    std::vector<int> pitches;
    for (int i = 0; i < 150; ++i) {
        pitches.push_back(72 + i % 5);
    }
    const QByteArray file = Header(0, 1) + Track(NoteRun(pitches, 480));
    EXPECT_EQ(ImportBytes(file).notes, 150);
    const ImportedTrack full = ImportBytes(file, 0, 120);
    EXPECT_EQ(full.records.size(), 120u);
    EXPECT_EQ(full.notes, 120);
    EXPECT_EQ(full.notesNotFitted, 30);
    EXPECT_TRUE(ImportSummary(full).contains(QStringLiteral("30 notes n'ont pas tenu")))
        << ImportSummary(full).toStdString();
}

TEST(TodaysFaults, TempoTimeAndKeySignatureAreKept) {
    // Tempo 100 then 140, 6/8, G major.
    const QByteArray conductor = TempoEvent(600000) + TimeSignatureEvent(6, 3) + KeySignatureEvent(1) +
                                 B({0x83, 0x60}) + TempoEvent(428571).mid(1);
    const ImportedTrack track =
        ImportBytes(Header(1, 2) + Track(conductor) + Track(NoteRun({79, 78, 79}, 240)));
    EXPECT_EQ(track.tempo, 100);
    EXPECT_EQ(track.beats, 6);
    EXPECT_EQ(track.unit, 8);
    EXPECT_EQ(track.fifths, 1);
    EXPECT_EQ(track.signatureRecord, QStringLiteral("10¤6¤8¤1000000¤¤¤¤¤¤3¤0¤¤¤¤¤¤"));
    // F# in G major is a note of the key: no sign.
    const std::vector<ImportedEvent> e = ReadAll(track.records);
    EXPECT_EQ(e[1].position, 6);
    EXPECT_EQ(e[1].sign, 0);
}

// Entry k read channel k - 1: MuseScore writes staff k on channels 0, 3, 6, ...
TEST(TodaysFaults, TheEntryChosenIsTheTrackImported) {
    const SmfFile file = ReadSmf(Header(1, 3) + Track(TempoEvent(500000)) + Track(NoteRun({72, 74}, 480, 0)) +
                                 Track(NoteRun({60, 62, 64}, 480, 3)));
    const std::vector<ImportEntry> entries = ListEntries(file);
    ASSERT_EQ(entries.size(), 2u);
    const ImportedTrack second = ImportTrack(file, entries[1], kImportCapacity);
    EXPECT_EQ(Pitches(second), (std::vector<int>{60, 62, 64}));
}

// The octave came from a formula: a melody was written an octave from where it sounds.
TEST(TodaysFaults, TheWrittenNoteIsTheNoteThatSounds) {
    const ImportedTrack track = ImportBytes(Header(0, 1) + Track(NoteRun({60, 67, 72, 79}, 480)));
    const std::vector<ImportedEvent> e = ReadAll(track.records);
    EXPECT_EQ(e[0].position, 16);
    EXPECT_EQ(e[2].position, 9);
    EXPECT_EQ(track.octaveShift, 0);
}

struct SpellingCase {
    std::string name;
    int fifths;
    int pitch;
    int position;
    int sign;
};

class SpellingTest : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(SpellingTest, NotesAreSpelledForTheKey) {
    const SpellingCase& c = GetParam();
    const ImportedTrack track =
        ImportBytes(Header(0, 1) + Track(KeySignatureEvent(c.fifths) + Note(0, 0, c.pitch, 480)));
    const ImportedEvent e = ReadImported(track.records.at(0));
    EXPECT_EQ(e.position, c.position);
    EXPECT_EQ(e.sign, c.sign);
    EXPECT_EQ(Pitches(track, c.fifths), std::vector<int>{c.pitch});
}

INSTANTIATE_TEST_SUITE_P(Keys, SpellingTest,
                         ::testing::Values(SpellingCase{"FSharpInGMajor", 1, 78, 6, 0},
                                           SpellingCase{"FNaturalInGMajor", 1, 77, 6, 3},
                                           SpellingCase{"BFlatInFMajor", -1, 70, 10, 0},
                                           SpellingCase{"BNaturalInFMajor", -1, 71, 10, 3},
                                           SpellingCase{"EFlatInBFlatMajor", -2, 75, 7, 0},
                                           SpellingCase{"ABlackKeyInCIsASharp", 0, 73, 9, 1},
                                           SpellingCase{"ABlackKeyInAFlatKeyIsAFlat", -1, 75, 7, 2},
                                           SpellingCase{"CFlatInGFlatMajor", -6, 71, 9, 0},
                                           SpellingCase{"MiddleCAtPositionSixteen", 0, 60, 16, 0}),
                         [](const auto& info) { return info.param.name; });

TEST(ImportTrack, ASignHoldsToTheEndOfItsBar) {
    // C major, 4/4: C# C# C then, in the next bar, C#.
    const ImportedTrack track = ImportBytes(Header(0, 1) + Track(NoteRun({73, 73, 72, 72, 73}, 480)));
    const std::vector<ImportedEvent> e = ReadAll(track.records);
    EXPECT_EQ(e[0].sign, 1);
    EXPECT_EQ(e[1].sign, 0);
    EXPECT_EQ(e[2].sign, 3);
    EXPECT_EQ(e[3].sign, 0);
    EXPECT_EQ(e[4].sign, 1);
    EXPECT_EQ(Pitches(track), (std::vector<int>{73, 73, 72, 72, 73}));
}

TEST(ImportTrack, ABlackKeyBelowTheStaffTakesTheNameThatKeepsItThere) {
    // G#3 would stand below position 18; A flat 3 stands on it.
    const ImportedTrack track = ImportBytes(Header(0, 1) + Track(NoteRun({72, 74, 56, 76}, 480)));
    const ImportedEvent e = ReadImported(track.records.at(2));
    EXPECT_EQ(e.position, 18);
    EXPECT_EQ(e.sign, 2);
    EXPECT_EQ(track.notesMoved, 0);
    EXPECT_EQ(Pitches(track), (std::vector<int>{72, 74, 56, 76}));
}

TEST(ImportTrack, ChordsKeepTheirHighestNoteAndSayHowManyWereLeftOut) {
    QByteArray events;
    for (const int root : {60, 65, 67}) {
        events += B({0x00, 0x90, root, 0x50, 0x00, 0x90, root + 4, 0x50, 0x00, 0x90, root + 7, 0x50}) +
                  VarLen(480) + B({0x80, root, 0x40, 0x00, 0x80, root + 4, 0x40, 0x00, 0x80, root + 7, 0x40});
    }
    const ImportedTrack track = ImportBytes(Header(0, 1) + Track(events));
    EXPECT_EQ(Pitches(track), (std::vector<int>{67, 72, 74}));
    EXPECT_EQ(track.chordNotesLeftOut, 6);
    EXPECT_TRUE(ImportSummary(track).contains(QStringLiteral("6 notes")))
        << ImportSummary(track).toStdString();
}

TEST(ImportTrack, ATrackOutsideTheStaffMovesWholeByOctaves) {
    // A bass line C2..G2 (positions 30..26) moves up two octaves; the written intervals stay.
    const ImportedTrack track = ImportBytes(Header(0, 1) + Track(NoteRun({36, 38, 40, 43}, 480)));
    EXPECT_EQ(track.octaveShift, 2);
    EXPECT_EQ(track.notesMoved, 0);
    EXPECT_EQ(Pitches(track), (std::vector<int>{60, 62, 64, 67}));
    EXPECT_TRUE(ImportSummary(track).contains(QStringLiteral("2 octave(s) vers le haut")));
}

TEST(ImportTrack, NotesStillOutsideAreFoldedOneByOneAndCounted) {
    // Within the staff but for a low C2 and a high C8: those two fold in by octaves.
    const ImportedTrack track =
        ImportBytes(Header(0, 1) + Track(NoteRun({72, 74, 36, 76, 108, 77, 79, 81}, 480)));
    EXPECT_EQ(track.octaveShift, 0);
    EXPECT_EQ(track.notesMoved, 2);
    for (const ImportedEvent& e : ReadAll(track.records)) {
        if (!e.rest) {
            EXPECT_GE(e.position, 1);
            EXPECT_LE(e.position, 18);
        }
    }
    EXPECT_TRUE(ImportSummary(track).contains(QStringLiteral("2 notes hors de la port")));
}

TEST(ImportTrack, ADamagedFileSaysSo) {
    const QByteArray whole = Header(0, 1) + Track(NoteRun({72, 74, 76, 77}, 480));
    // The last note and the end of the track cut off.
    const ImportedTrack track = ImportBytes(whole.left(whole.size() - 13));
    EXPECT_EQ(track.notes, 3);
    EXPECT_TRUE(ImportSummary(track).startsWith(QStringLiteral("3 notes importées.")));
    EXPECT_TRUE(ImportSummary(track).contains(QStringLiteral("endommagé")));
}

TEST(ListEntries, ListsTracksWithNotesAndTheChannelsOfAFormatZeroFile) {
    const SmfFile one =
        ReadSmf(Header(0, 1) + Track(NameEvent("Solo") + B({0x00, 0xC0, 0x16}) + Note(0, 0, 72, 480) +
                                     Note(1, 0, 48, 480) + Note(1, 0, 55, 480) + Note(0, 0, 79, 480)));
    const std::vector<ImportEntry> entries = ListEntries(one);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(EntryText(entries[0]), QStringLiteral("Solo, canal 1 : HARMONICA, 2 notes, de C5 à G5"));
    EXPECT_EQ(EntryText(entries[1]),
              QStringLiteral("Solo, canal 2 : Piano Acoustique 1, 2 notes, de C3 à G3"));

    const SmfFile many = ReadSmf(Header(1, 4) + Track(NameEvent("Titre")) + Track(Note(0, 0, 60, 480)) +
                                 Track(NameEvent("Flûte") + Meta(0x04, "Flute") + Note(1, 0, 62, 480)) +
                                 Track(Note(9, 0, 38, 480)));
    const std::vector<ImportEntry> tracks = ListEntries(many);
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(EntryText(tracks[0]), QStringLiteral("Piste 2 : Piano Acoustique 1, 1 notes, de C4 à C4"));
    EXPECT_EQ(tracks[1].name, QStringLiteral("Flûte"));
    EXPECT_EQ(tracks[1].instrument, QStringLiteral("Flute"));
    EXPECT_EQ(tracks[2].instrument, QStringLiteral("Percussions"));
    EXPECT_EQ(FileLabel(many, QStringLiteral("air.mid")), QStringLiteral("Titre"));
    EXPECT_EQ(FileLabel(one, QStringLiteral("air.mid")), QStringLiteral("Solo"));
}

TEST(ImportTrack, AFileWithoutNotesListsNothing) {
    EXPECT_TRUE(ListEntries(ReadSmf(Header(1, 1) + Track(NameEvent("Vide")))).empty());
    EXPECT_TRUE(ListEntries(ReadSmf(QByteArray("not a MIDI file at all"))).empty());
}

} // namespace
} // namespace import_test
