// ReadSmf: the header, the events of each track, the notes paired, the meta events, and damaged files
// read as far as they hold.
#include "midi_bytes_fixture.h"
#include "midi_import/smf_reader.h"

#include <gtest/gtest.h>

namespace import_test {
namespace {

// Feeds ReadSmf small files built in memory and looks at the SmfFile it returns. Two outcomes are
// kept apart: a refusal, when the header cannot be used, and damage, when the reading goes on and
// the tracks hold what was found. The tests go from whole files through the kinds of events to
// broken ones, where notes read before the fault must survive.
TEST(ReadSmf, ReadsTheHeaderOfEachFormat) {
    for (int format : {0, 1, 2}) {
        const SmfFile file = ReadSmf(Header(format, 1, 384) + Track(Note(0, 0, 60, 384)));
        EXPECT_TRUE(file.refusal.isEmpty());
        EXPECT_EQ(file.format, format);
        EXPECT_EQ(file.ticksPerQuarter, 384);
        ASSERT_EQ(file.tracks.size(), 1u);
        EXPECT_TRUE(file.damage.isEmpty());
    }
}

TEST(ReadSmf, RefusesSmpteTimingAndWhatIsNoMidiFile) {
    // The top bit of the division marks SMPTE time, where ticks count parts of a frame and not of
    // a quarter, so no note value could be drawn from them.
    const SmfFile smpte = ReadSmf(Header(1, 1, 0xE728) + Track(Note(0, 0, 60, 40)));
    EXPECT_TRUE(smpte.refusal.contains(QStringLiteral("SMPTE"))) << smpte.refusal.toStdString();
    EXPECT_TRUE(smpte.tracks.empty());
    // Nothing at all, another kind of file, and a header cut to 12 of its 14 bytes: the last does
    // begin with MThd, yet gets the same refusal.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("RIFF....WAVEfmt "), Header(0, 1).left(12)}) {
        EXPECT_TRUE(ReadSmf(bytes).refusal.contains(QStringLiteral("MThd")));
    }
    // With zero ticks a quarter no length can be expressed in quarters.
    EXPECT_FALSE(ReadSmf(Header(0, 1, 0) + Track({})).refusal.isEmpty());
}

TEST(ReadSmf, PairsNotesThroughRunningStatusAndVelocityZero) {
    // 90 3C 64, then running status: 3C 00 (off) after 480, 3E 64, 3E 00 after a delta of two bytes.
    const QByteArray events =
        B({0x00, 0x90, 0x3C, 0x64, 0x83, 0x60, 0x3C, 0x00, 0x00, 0x3E, 0x64, 0x81, 0x70, 0x3E, 0x00});
    const SmfFile file = ReadSmf(Header(0, 1) + Track(events));
    ASSERT_EQ(file.tracks.size(), 1u);
    const std::vector<SmfNote>& notes = file.tracks[0].notes;
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].start, 0);
    EXPECT_EQ(notes[0].length, 480);
    EXPECT_EQ(notes[0].pitch, 60);
    // The second note-on has delta 0 after the release at 480, so times add up over the releases
    // as well.
    EXPECT_EQ(notes[1].start, 480);
    EXPECT_EQ(notes[1].length, 240);
    EXPECT_EQ(notes[1].pitch, 62);
}

TEST(ReadSmf, KeepsChannelsAndProgramsAndSkipsOtherMessages) {
    const QByteArray events =
        B({0x00, 0xC3, 0x15, 0x00, 0xE0, 0x00, 0x40, 0x00, 0xB0, 0x07, 0x64, 0x00, 0xD0, 0x30}) +
        Note(3, 0, 67, 240) + Note(0, 0, 60, 240);
    const SmfFile file = ReadSmf(Header(0, 1) + Track(events));
    ASSERT_EQ(file.tracks[0].notes.size(), 2u);
    EXPECT_EQ(file.tracks[0].notes[0].channel, 3);
    EXPECT_EQ(file.tracks[0].notes[1].channel, 0);
    EXPECT_EQ(file.tracks[0].programs[3], 0x15);
    // -1 stands for a channel without a program change, since 0 is a valid program.
    EXPECT_EQ(file.tracks[0].programs[0], -1);
}

TEST(ReadSmf, ReadsTheMetaEventsAndSkipsSystemExclusive) {
    const QByteArray events = NameEvent("Flûte") + Meta(0x04, "Flute a bec") + TempoEvent(600000) +
                              TimeSignatureEvent(6, 3) + KeySignatureEvent(-2) +
                              B({0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7}) + Note(0, 0, 60, 480) +
                              B({0x00}) + TempoEvent(428571).mid(1);
    const SmfFile file = ReadSmf(Header(1, 1) + Track(events));
    EXPECT_TRUE(file.damage.isEmpty()) << file.damage.toStdString();
    ASSERT_EQ(file.tracks.size(), 1u);
    EXPECT_EQ(file.tracks[0].instrumentName, QStringLiteral("Flute a bec"));
    ASSERT_EQ(file.tempos.size(), 2u);
    EXPECT_EQ(file.tempos[0].microsecondsPerQuarter, 600000);
    EXPECT_EQ(file.tempos[1].tick, 480);
    ASSERT_EQ(file.timeSignatures.size(), 1u);
    EXPECT_EQ(file.timeSignatures[0].beats, 6);
    EXPECT_EQ(file.timeSignatures[0].unitPower, 3);
    ASSERT_EQ(file.keySignatures.size(), 1u);
    // The byte in the file is 0xFE, which has to be read as signed to give two flats.
    EXPECT_EQ(file.keySignatures[0].fifths, -2);
    EXPECT_EQ(file.tracks[0].notes.size(), 1u);
}

TEST(ReadSmf, EveryLengthIsBoundedByItsChunk) {
    // A name claiming 200 bytes inside a track of a few: the track is damaged, nothing is read past it,
    // and the next chunk is still found.
    const QByteArray lying = QByteArray("MTrk") + Be32(8) + B({0x00, 0xFF, 0x03, 0x81, 0x48, 'a', 'b', 'c'});
    const SmfFile file = ReadSmf(Header(1, 2) + lying + Track(Note(0, 0, 64, 480)));
    ASSERT_EQ(file.tracks.size(), 2u);
    EXPECT_TRUE(file.tracks[0].name.isEmpty());
    EXPECT_EQ(file.tracks[1].notes.size(), 1u);
    EXPECT_TRUE(file.damage.contains(QStringLiteral("piste 1"))) << file.damage.toStdString();
}

TEST(ReadSmf, ADamagedFileGivesWhatCouldBeReadAndSaysSo) {
    QByteArray events;
    for (int i = 0; i < 12; ++i) {
        events += Note(0, 0, 60 + i, 240);
    }
    const QByteArray whole = Header(0, 1) + Track(events);
    ASSERT_EQ(ReadSmf(whole).tracks[0].notes.size(), 12u);
    size_t previous = 0;
    // Cut anywhere inside the track: the notes before the cut stay, and the damage is told.
    for (qsizetype cut = 22 + 1; cut < whole.size() - 4; ++cut) {
        const SmfFile file = ReadSmf(whole.left(cut));
        EXPECT_FALSE(file.damage.isEmpty()) << "cut at " << cut;
        ASSERT_EQ(file.tracks.size(), 1u);
        const size_t count = file.tracks[0].notes.size();
        // A later cut may never give fewer notes than an earlier one.
        EXPECT_GE(count, previous) << "cut at " << cut;
        EXPECT_LE(count, 12u);
        previous = count;
    }
    // At the last cut only the twelfth note lacks its full release, so the eleven before it must
    // be there.
    EXPECT_GE(previous, 11u);
}

TEST(ReadSmf, DataWithoutStatusAndUnknownStatusesStopTheTrack) {
    // The first event is a data byte, and no earlier status exists for it to run on.
    const SmfFile noStatus = ReadSmf(Header(0, 1) + Track(B({0x00, 0x3C, 0x64})));
    EXPECT_FALSE(noStatus.damage.isEmpty());
    // F4 is undefined in MIDI, so its length is unknown and nothing after it can be placed; the
    // note before it is kept.
    const SmfFile unknown = ReadSmf(Header(0, 1) + Track(Note(0, 0, 60, 10) + B({0x00, 0xF4, 0x00})));
    EXPECT_FALSE(unknown.damage.isEmpty());
    EXPECT_EQ(unknown.tracks[0].notes.size(), 1u);
}

TEST(ReadSmf, ANoteNeverReleasedLastsToTheEndOfItsTrack) {
    const SmfFile file = ReadSmf(Header(0, 1) + Track(B({0x00, 0x90, 0x3C, 0x64}) + Note(0, 480, 64, 480)));
    ASSERT_EQ(file.tracks[0].notes.size(), 2u);
    // The second note starts at 480 and ends at 960, where the track ends too: the held note gets
    // 960 - 0.
    EXPECT_EQ(file.tracks[0].notes[0].length, 960);
}

TEST(ReadSmf, FewerTracksThanTheHeaderSaysIsDamage) {
    const SmfFile file = ReadSmf(Header(1, 3) + Track(Note(0, 0, 60, 480)));
    EXPECT_EQ(file.tracks.size(), 1u);
    // The message quotes the count of the header, not the single track found.
    EXPECT_TRUE(file.damage.contains(QStringLiteral("3 pistes"))) << file.damage.toStdString();
}

} // namespace
} // namespace import_test
