// The accompaniment track built from the chords of the score.
#include "midi/accompaniment.h"

#include "editor/chord_entry.h"
#include "midi_fixture.h"

#include <string>

namespace midi_test {
namespace {

// Builds small scores, lets Create write the MIDI file and compares the accompaniment track byte
// for byte with what Track, AccompSetup and Chord put together. Chorded makes an event carrying a
// chord text: a name, then two-digit hexadecimal note codes separated by %. AccompanimentTrack
// cuts the track out of the file by skipping the melody track. Other tests look at the steps in
// between: the ChordTable built by the walk through the score, and AddChordEvents, which uses up
// AccompLeadIn and appends to AccompEvents.
Ev Chorded(int kind, const QString& chord, bool rest = false) {
    Ev e{kind, 9, false, rest};
    e.chord = chord;
    return e;
}

// The accompaniment track of the file, from the end of the melody track.
Bytes AccompanimentTrack(const QByteArray& file) {
    // The header chunk takes 14 bytes and the track before the melody 31.
    const qsizetype melodyStart = 14 + 31;
    // A track chunk keeps its length in bytes 4 to 7, highest byte first. The casts to uint8_t
    // stop bytes from 0x80 up from being extended as negative numbers.
    const auto melodyLength = static_cast<qsizetype>(
        (uint8_t(file[melodyStart + 4]) << 24) | (uint8_t(file[melodyStart + 5]) << 16) |
        (uint8_t(file[melodyStart + 6]) << 8) | uint8_t(file[melodyStart + 7]));
    // The 8 bytes skipped are the chunk's type and length, which the length itself does not count.
    return FromByteArray(file.mid(melodyStart + 8 + melodyLength));
}

TEST_F(MidiTest, AChordSoundsUntilTheNextChord) {
    AddAll({Chorded(2, kCMajor), Ev{2, 9}, Ev{1, 9}, Chorded(3, QStringLiteral("Am%39%30%34%39%%%"))});
    ASSERT_EQ(Create(), MidiWritten);
    // Times are written in groups of seven bits, with the high bit set on all but the last: 1920
    // is 15 * 128 + 0, so 8F 00, and 240 is 128 + 112, so 81 70.
    const Bytes chords = Chord({0x00}, {0x30, 0x34, 0x37, 0x30}, {0x8F, 0x00}) + // 480 + 480 + 960
                         Chord({0x00}, {0x39, 0x30, 0x34, 0x39}, {0x81, 0x70});  // 240
    EXPECT_EQ(AccompanimentTrack(File()), Track(AccompSetup(), chords));
}

TEST_F(MidiTest, TheFirstChordWaitsForTheLeadIn) {
    // The note and the rest before the chord both count: 480 + 960 = 1440 ticks, or 11 * 128 + 32,
    // written 8B 20.
    AddAll({Ev{2, 9}, Ev{1, 9, false, true}, Chorded(2, kCMajor)});
    ASSERT_EQ(Create(), MidiWritten);
    EXPECT_EQ(AccompanimentTrack(File()),
              Track(AccompSetup(), Chord({0x8B, 0x20}, {0x30, 0x34, 0x37, 0x30}, {0x83, 0x60})));
    EXPECT_EQ(midi.AccompLeadIn, 0) << "used up by the first chord";
}

TEST_F(MidiTest, ALongLeadInKeepsTheChordInTime) {
    // Eleven whole rests (21120 ticks) before the first chord.
    for (int i = 0; i < 11; ++i) {
        Add(Ev{0, 9, false, true});
    }
    Add(Chorded(2, kCMajor));
    ASSERT_EQ(Create(), MidiWritten);
    // 21120 is 1 * 16384 + 37 * 128 + 0, so the time needs three bytes: 81 A5 00.
    EXPECT_EQ(AccompanimentTrack(File()),
              Track(AccompSetup(), Chord({0x81, 0xA5, 0x00}, {0x30, 0x34, 0x37, 0x30}, {0x83, 0x60})));
}

TEST_F(MidiTest, EmptyNoteCodesAreLeftOut) {
    // E# major: the root has no code, so notes 1 and 4 are empty.
    AddAll({Chorded(2, QStringLiteral("E#%%33%36%%%%"))});
    ASSERT_EQ(Create(), MidiWritten);
    EXPECT_EQ(AccompanimentTrack(File()), Track(AccompSetup(), Chord({0x00}, {0x33, 0x36}, {0x83, 0x60})));
    // An empty code is an ordinary case, so no message is shown.
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(MidiTest, AChordWithoutNotesIsASilence) {
    // The silent chord's 480 ticks must not be lost: they become the 83 60 before the next chord.
    AddAll({Chorded(2, QStringLiteral("X%%%%%%%")), Chorded(2, kCMajor)});
    ASSERT_EQ(Create(), MidiWritten);
    EXPECT_EQ(AccompanimentTrack(File()),
              Track(AccompSetup(), Chord({0x83, 0x60}, {0x30, 0x34, 0x37, 0x30}, {0x83, 0x60})));
}

TEST_F(MidiTest, ANoteCodeThatIsNotANoteReportsCode6AndIsLeftOut) {
    // 9F is above the highest MIDI note, 7F; 3 has a single digit; XY is not hexadecimal. Only 30
    // and 37 are left to sound.
    AddAll({Chorded(2, QStringLiteral("C%30%9F%3%37%%%")), Chorded(2, QStringLiteral("D%XY%%%%%%"))});
    ASSERT_EQ(Create(), MidiWritten);
    EXPECT_EQ(AccompanimentTrack(File()), Track(AccompSetup(), Chord({0x00}, {0x30, 0x37}, {0x83, 0x60})))
        << "the second chord is a silence";
    ASSERT_EQ(prompts.Asked().size(), 1u) << "one report for the whole track";
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #6"));
    EXPECT_EQ(prompts.Asked()[0].text,
              QStringLiteral("Une erreur s'est produite lors de la création de l'accompagnement."));
}

TEST_F(MidiTest, AnUnreadableChordTextIsASilence) {
    AddAll({Chorded(2, QStringLiteral("C%30")), Chorded(2, kCMajor)});
    ASSERT_EQ(Create(), MidiWritten);
    EXPECT_EQ(AccompanimentTrack(File()),
              Track(AccompSetup(), Chord({0x83, 0x60}, {0x30, 0x34, 0x37, 0x30}, {0x83, 0x60})));
    // The chord text stops after one code. The journal entry names record 2, where the first event
    // of the score is stored.
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral("ExtractAccord(2, 1). Cause inconnu.")));
}

TEST_F(MidiTest, OnlyChordsWithoutNotesGiveATrackOfItsSetUpAlone) {
    AddAll({Chorded(2, QStringLiteral("X%%%%%%%"))});
    ASSERT_EQ(Create(), MidiWritten);
    // With no later chord to delay, the silence adds no bytes after the set-up.
    EXPECT_EQ(AccompanimentTrack(File()), Track(AccompSetup(), {}));
    // Byte 11 is the low byte of the header's track count: the accompaniment is still counted as
    // the third track.
    EXPECT_EQ(File()[11], 3);
}

TEST_F(MidiTest, ChordTableRowsFromTheWalk) {
    AddAll({Ev{2, 9}, Chorded(1, kCMajor), Ev{3, 9}, Chorded(2, kCMajor)});
    ASSERT_EQ(Create(), MidiWritten);
    ASSERT_EQ(midi.ChordTable.size(), 3u);
    // Row 0 stands for the time before the first chord and has record 0. The first event is in
    // record 2, so the chords after one and three events are in records 3 and 5.
    EXPECT_EQ(midi.ChordTable[0].record, 0);
    EXPECT_EQ(midi.ChordTable[1].record, 3);
    // A chord lasts through the events that follow it without a chord of their own, here a
    // 240-tick note.
    EXPECT_EQ(midi.ChordTable[1].duration, 960 + 240);
    EXPECT_EQ(midi.ChordTable[2].record, 5);
    EXPECT_EQ(midi.ChordTable[2].duration, 480);
}

TEST_F(MidiTest, AddChordEventsOfRecordZeroAddsNothing) {
    // A value other than 0, so that the check below can tell an untouched lead-in from a used one.
    midi.AccompLeadIn = 100;
    EXPECT_TRUE(AddChordEvents(midi, score, errors, 0, 480));
    EXPECT_TRUE(midi.AccompEvents.isEmpty());
    EXPECT_EQ(midi.AccompLeadIn, 100);
}

TEST_F(MidiTest, AddChordEventsAppendsToTheText) {
    Add(Chorded(2, QStringLiteral("G%37%3B%%%%%")));
    // 16384 is the smallest time that needs three bytes: 81 80 00.
    midi.AccompLeadIn = 16384;
    EXPECT_TRUE(AddChordEvents(midi, score, errors, 2, 240));
    EXPECT_TRUE(AddChordEvents(midi, score, errors, 2, 60));
    // 92 starts the notes with velocity 5F and 82 ends them with 50; the second note of each pair
    // relies on the status byte before it. The first call ends after 240 ticks, 81 70. The second
    // starts at 00, since the lead-in is used up, and ends after 60 ticks, 3C.
    EXPECT_EQ(midi.AccompEvents, QStringLiteral(" 81 80 00 92 37 5F 00 3B 5F 81 70 82 37 50 00 3B 50 "
                                                "00 92 37 5F 00 3B 5F 3C 82 37 50 00 3B 50 "));
}

// Chords built as fAccord builds them sound every note they hold: the six-note qualities keep their
// sixth note, and the flat roots are the notes a semitone below.
struct BuiltChordCase {
    // Only names the test, so it has to differ from case to case.
    const char* name;
    const char* root;
    bool flat;
    const char* quality;
    Bytes notes; // the MIDI notes that sound, in the chord's order
};

class BuiltChordSoundTest : public MidiTest, public ::testing::WithParamInterface<BuiltChordCase> {};

TEST_P(BuiltChordSoundTest, SoundsEveryNoteOfTheChord) {
    const BuiltChordCase& c = GetParam();
    ChordChoice choice;
    choice.Root = QString::fromLatin1(c.root);
    choice.Flat = c.flat;
    choice.Quality = QString::fromLatin1(c.quality);
    // Takes the chord through UpdateChord and ChordText, so the notes compared are those of the
    // text they produce, not of one written by hand.
    AddAll({Chorded(2, ChordText(UpdateChord(choice)))});
    ASSERT_EQ(Create(), MidiWritten);
    EXPECT_EQ(AccompanimentTrack(File()), Track(AccompSetup(), Chord({0x00}, c.notes, {0x83, 0x60})));
}

// The expected notes all lie between 48 and 59, so a note beyond the octave is brought back into
// it: the ninth of C is 50, not 62. A flat root is one below the plain one, 49 for D flat against
// 50 for D.
INSTANTIATE_TEST_SUITE_P(
    Qualities, BuiltChordSoundTest,
    ::testing::Values(BuiltChordCase{"Cdim", "C", false, "dim", {48, 51, 55, 58, 50, 48}},
                      BuiltChordCase{"C9", "C", false, "9", {48, 52, 55, 58, 50, 48}},
                      BuiltChordCase{"CM9", "C", false, "M9", {48, 52, 55, 59, 50, 48}},
                      BuiltChordCase{"Cm9", "C", false, "m9", {48, 51, 55, 58, 50, 48}},
                      BuiltChordCase{"C13", "C", false, "13", {48, 52, 55, 58, 50, 57}},
                      BuiltChordCase{"G13", "G", false, "13", {55, 59, 50, 53, 57, 52}},
                      // D flat is C sharp: C# F G# C#.
                      BuiltChordCase{"Db", "D", true, "M", {49, 53, 56, 49}},
                      // E flat: E flat, G, B flat.
                      BuiltChordCase{"Eb", "E", true, "M", {51, 55, 58, 51}},
                      BuiltChordCase{"Gb", "G", true, "M", {54, 58, 49, 54}},
                      BuiltChordCase{"Ebm9", "E", true, "m9", {51, 54, 58, 49, 53, 51}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace midi_test
