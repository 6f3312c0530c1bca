// ScanMidiFile: track count and names found in the bytes, and what the import dialog lists from them.
#include "midi_bytes_fixture.h"
#include "midi_import/midi_scan.h"

#include <gtest/gtest.h>

namespace import_test {
namespace {

TEST(ScanMidiFile, CountsTracksAndReadsTheirNames) {
    const QByteArray file = Header(1, 3) + Track(NameEvent("Tempo")) +
                            Track(NameEvent("Harmonica") + Note(0, 0, 60, 480)) + Track(Note(1, 0, 48, 480));
    const MidiScan scan = ScanMidiFile(file);
    EXPECT_EQ(scan.MidiFileSize, file.size());
    EXPECT_EQ(scan.MidiTrackCount, 3);
    EXPECT_EQ(scan.TrackName(0), QStringLiteral("Tempo"));
    EXPECT_EQ(scan.TrackName(1), QStringLiteral("Harmonica"));
    EXPECT_EQ(scan.TrackName(2), QString());
    EXPECT_EQ(ListedTracks(scan),
              (std::vector<QString>{QStringLiteral("Harmonica"), QStringLiteral("Piste 2")}));
    EXPECT_EQ(FileLabel(scan, QStringLiteral("air.mid")), QStringLiteral("Tempo"));
}

TEST(ScanMidiFile, UnnamedTracksAreListedByNumberAndTheFileByItsName) {
    const QByteArray file = Header(1, 4) + Track({}) + Track(Note(0, 0, 60, 480)) +
                            Track(Note(1, 0, 62, 480)) + Track(Note(2, 0, 64, 480));
    const MidiScan scan = ScanMidiFile(file);
    EXPECT_EQ(ListedTracks(scan), (std::vector<QString>{QStringLiteral("Piste 1"), QStringLiteral("Piste 2"),
                                                        QStringLiteral("Piste 3")}));
    EXPECT_EQ(FileLabel(scan, QStringLiteral("air.mid")), QStringLiteral("air.mid"));
}

TEST(ScanMidiFile, FormatZeroListsItsOnlyTrack) {
    const MidiScan scan = ScanMidiFile(Header(0, 1) + Track(NameEvent("Solo") + Note(0, 0, 60, 480)));
    EXPECT_EQ(scan.MidiTrackCount, 1);
    EXPECT_EQ(ListedTracks(scan), std::vector<QString>{QStringLiteral("Solo")});
}

TEST(ScanMidiFile, NamesAreReadAsCp1252) {
    const MidiScan scan = ScanMidiFile(Track(NameEvent(B({'E', 0xE9, 't', 0xE9, ' ', 0x80}))));
    EXPECT_EQ(scan.TrackName(0), QStringLiteral("Eété €"));
}

TEST(ScanMidiFile, ANameCutByTheEndKeepsWhatIsThere) {
    const QByteArray file = B({0xFF, 0x03, 200, 'a', 'b', 'c'});
    const MidiScan scan = ScanMidiFile(file);
    EXPECT_EQ(scan.TrackName(0), QStringLiteral("abc"));
    EXPECT_EQ(scan.MidiTrackCount, 0);
}

TEST(ScanMidiFile, AMetaByteAtTheVeryEndReadsNothingPastIt) {
    for (const QByteArray& file : {B({0xFF}), B({0xFF, 0x2F}), B({0xFF, 0x03}), B({0x00, 0xFF, 0xFF})}) {
        const MidiScan scan = ScanMidiFile(file);
        EXPECT_EQ(scan.MidiFileSize, file.size());
        EXPECT_LE(scan.MidiTrackCount, 1);
    }
    EXPECT_EQ(ScanMidiFile(B({0xFF, 0x2F})).MidiTrackCount, 1);
    EXPECT_EQ(ScanMidiFile(QByteArray()).MidiTrackCount, 0);
}

TEST(ScanMidiFile, AnyFfCountsWhereverItStands) {
    // The data byte FF of a pitch bend followed by 2F reads as an end of track.
    const MidiScan scan = ScanMidiFile(Track(B({0x00, 0xE0, 0xFF, 0x2F})));
    EXPECT_EQ(scan.MidiTrackCount, 2);
}

} // namespace
} // namespace import_test
