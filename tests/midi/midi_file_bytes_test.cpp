// The whole file CreateMidi writes for small scores, byte for byte.
#include "midi_fixture.h"

#include <functional>

namespace midi_test {
namespace {

const Ev kQuarterC{2, 9};

struct FileCase {
    FileCase(const char* name, std::vector<Ev> events, Bytes expected, int16_t tempo = 120,
             double tempoFactor = 1.0, std::function<void(LayoutState&)> layoutChange = nullptr)
        : name(name), events(std::move(events)), expected(std::move(expected)), tempo(tempo),
          tempoFactor(tempoFactor), layoutChange(std::move(layoutChange)) {}
    const char* name;
    std::vector<Ev> events;
    Bytes expected;
    int16_t tempo = 120;
    double tempoFactor = 1.0; // used when not 1
    std::function<void(LayoutState&)> layoutChange = nullptr;
};

class MidiFileBytesTest : public MidiTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(MidiFileBytesTest, WritesTheExpectedBytes) {
    const FileCase& c = GetParam();
    for (const Ev& e : c.events) {
        Add(e);
    }
    score.Tempo = c.tempo;
    if (c.layoutChange) {
        c.layoutChange(layout);
    }
    const bool useFactor = c.tempoFactor != 1.0;
    EXPECT_EQ(Create(true, 2, useFactor, c.tempoFactor), MidiWritten);
    EXPECT_EQ(FromByteArray(File()), c.expected);
    EXPECT_EQ(score.Tempo, c.tempo) << "the tempo is given back after the build";
    EXPECT_TRUE(midi.TrackEvents.isEmpty()) << "the events are emptied once written";
    EXPECT_TRUE(prompts.Asked().empty());
}

const Bytes k120 = {0x01, 0xE0};

INSTANTIATE_TEST_SUITE_P(
    Scores, MidiFileBytesTest,
    ::testing::Values(
        FileCase{"QuarterNote",
                 {kQuarterC},
                 Header(2, 0x01, 0xE0) + Conductor() +
                     Track(MelodySetup(), Note({0x00}, 0x48, {0x83, 0x60}))},
        FileCase{"HalfRestThenDottedQuarter",
                 {Ev{1, 9, false, true}, Ev{2, 16, true}},
                 Header(2, 0x01, 0xE0) + Conductor() +
                     Track(MelodySetup(), Note({0x87, 0x40}, 0x3C, {0x85, 0x50}))},
        FileCase{"TripletEighth",
                 {Ev{3, 9, false, false, true}},
                 Header(2, 0x01, 0xE0) + Conductor() +
                     Track(MelodySetup(), Note({0x00}, 0x48, {0x81, 0x20}))},
        FileCase{"DottedTripletQuarterIsAQuarter",
                 {Ev{2, 9, true, false, true}},
                 Header(2, 0x01, 0xE0) + Conductor() +
                     Track(MelodySetup(), Note({0x00}, 0x48, {0x83, 0x60}))},
        FileCase{"SlurredQuartersAreOneHalfNote",
                 {kQuarterC, Ev{2, 9, false, false, false, 0, QString(), true}},
                 Header(2, 0x01, 0xE0) + Conductor() +
                     Track(MelodySetup(), Note({0x00}, 0x48, {0x87, 0x40}))},
        FileCase{"TwoNotes",
                 {Ev{3, 16}, Ev{4, 1}},
                 Header(2, 0x01, 0xE0) + Conductor() +
                     Track(MelodySetup(), Note({0x00}, 0x3C, {0x81, 0x70}) + Note({0x00}, 0x56, {0x78}))},
        FileCase{"CMajorChordOnTheOnlyNote",
                 {Ev{2, 9, false, false, false, 0, kCMajor}},
                 Header(3, 0x01, 0xE0) + Conductor() +
                     Track(MelodySetup(), Note({0x00}, 0x48, {0x83, 0x60})) +
                     Track(AccompSetup(), Chord({0x00}, {0x30, 0x34, 0x37, 0x30}, {0x83, 0x60}))},
        // The factor scales the tempo event (60 a minute: a second a quarter), not the division.
        FileCase{"HalfTempoFactor",
                 {kQuarterC},
                 Header(2, 0x01, 0xE0) + Conductor(1000000) +
                     Track(MelodySetup(), Note({0x00}, 0x48, {0x83, 0x60})),
                 120,
                 0.5},
        // 60,000,000 / 90 = 666,666.67 microseconds a quarter, to the nearest.
        FileCase{"Tempo90",
                 {kQuarterC},
                 Header(2, 0x01, 0xE0) + Conductor(666667) +
                     Track(MelodySetup(), Note({0x00}, 0x48, {0x83, 0x60})),
                 90},
        // Nine slurred whole notes: 17280 ticks need three bytes.
        FileCase{"TieOverSixteenThousandTicks",
                 {Ev{0, 9}, Ev{0, 9, false, false, false, 0, QString(), true},
                  Ev{0, 9, false, false, false, 0, QString(), true},
                  Ev{0, 9, false, false, false, 0, QString(), true},
                  Ev{0, 9, false, false, false, 0, QString(), true},
                  Ev{0, 9, false, false, false, 0, QString(), true},
                  Ev{0, 9, false, false, false, 0, QString(), true},
                  Ev{0, 9, false, false, false, 0, QString(), true},
                  Ev{0, 9, false, false, false, 0, QString(), true}},
                 Header(2, 0x01, 0xE0) + Conductor() +
                     Track(MelodySetup(), Note({0x00}, 0x48, {0x81, 0x87, 0x00}))},
        // A sharp in force at the record (from the layout) raises the note; a flat lowers it.
        FileCase{"SharpInEffect",
                 {Ev{2, 13}},
                 Header(2, 0x01, 0xE0) + Conductor() + Track(MelodySetup(), Note({0x00}, 0x42, {0x83, 0x60})),
                 120,
                 1.0,
                 [](LayoutState& l) { l.SharpInEffect[2][1] = true; }},
        FileCase{"FlatInEffect",
                 {Ev{2, 10}},
                 Header(2, 0x01, 0xE0) + Conductor() + Track(MelodySetup(), Note({0x00}, 0x46, {0x83, 0x60})),
                 120,
                 1.0,
                 [](LayoutState& l) { l.FlatInEffect[2][1] = true; }}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

TEST_F(MidiTest, SingleQuarterNoteFileIs159Bytes) {
    Add(kQuarterC);
    ASSERT_EQ(Create(), MidiWritten);
    const QByteArray file = File();
    EXPECT_EQ(file.size(), 159);
    EXPECT_EQ(FromByteArray(file.mid(12, 2)), (Bytes{0x01, 0xE0})) << "480 ticks a quarter";
    EXPECT_EQ(FromByteArray(file.mid(26, 3)), (Bytes{0x07, 0xA1, 0x20})) << "500,000 microseconds a quarter";
    EXPECT_EQ(FromByteArray(file.mid(37, 4)), (Bytes{0x04, 0x02, 0x18, 0x08})) << "4/4";
    EXPECT_EQ(FromByteArray(file.mid(146, 9)), (Bytes{0x00, 0x90, 0x48, 0x5F, 0x83, 0x60, 0x80, 0x48, 0x50}));
    EXPECT_EQ(FromByteArray(file.mid(45, 8)), (Bytes{0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00, 0x00, 0x6A}));
    EXPECT_EQ(midi.TimeMap[5], 2);
    EXPECT_EQ(midi.TrackCountText, QStringLiteral("02"));
}

// The conductor track carries the score's tempo and time signature as a notation program reads them.
struct ConductorCase {
    const char* name;
    int16_t tempo;
    int16_t beats;
    int16_t unit;
    uint32_t quarter; // microseconds
    uint8_t writtenBeats;
    uint8_t unitPower;
};

class ConductorTest : public MidiTest, public ::testing::WithParamInterface<ConductorCase> {};

TEST_P(ConductorTest, TempoAndTimeSignatureOfTheScore) {
    const ConductorCase& c = GetParam();
    Add(kQuarterC);
    score.Tempo = c.tempo;
    score.TimeSigBeats = c.beats;
    score.TimeSigUnit = c.unit;
    ASSERT_EQ(Create(), MidiWritten);
    const QByteArray file = File();
    EXPECT_EQ(FromByteArray(file.left(14)), Header(2, 0x01, 0xE0)) << "the division is always 480";
    EXPECT_EQ(FromByteArray(file.mid(14, 31)), Conductor(c.quarter, c.writtenBeats, c.unitPower));
    EXPECT_EQ(file.size(), 159);
}

INSTANTIATE_TEST_SUITE_P(Scores, ConductorTest,
                         ::testing::Values(
                             // 833,333.3 to the nearest.
                             ConductorCase{"Tempo72ThreeFour", 72, 3, 4, 833333, 3, 2},
                             ConductorCase{"Tempo160SixEight", 160, 6, 8, 375000, 6, 3},
                             ConductorCase{"Tempo100TwoTwo", 100, 2, 2, 600000, 2, 1},
                             ConductorCase{"FiveSixteen", 120, 5, 16, 500000, 5, 4},
                             ConductorCase{"SixteenOne", 120, 16, 1, 500000, 16, 0},
                             // 60,000,000 / 7 = 8,571,428.57: the nearest is 8,571,429.
                             ConductorCase{"Tempo7", 7, 4, 4, 8571429, 4, 2},
                             // 20,000,000 does not fit the tempo event's three bytes: the slowest it holds.
                             ConductorCase{"Tempo3IsTheSlowestTheFileHolds", 3, 4, 4, 0xFFFFFF, 4, 2},
                             ConductorCase{"Tempo500", 500, 4, 4, 120000, 4, 2},
                             // Signatures a MIDI file cannot hold are written 4/4.
                             ConductorCase{"UnitThreeIsWrittenFourFour", 120, 3, 3, 500000, 4, 2},
                             ConductorCase{"UnitZeroIsWrittenFourFour", 120, 3, 0, 500000, 4, 2},
                             ConductorCase{"NoBeatsIsWrittenFourFour", 120, 0, 4, 500000, 4, 2},
                             ConductorCase{"NegativeBeatsAreWrittenFourFour", 120, -3, 8, 500000, 4, 2}),
                         [](const ::testing::TestParamInfo<ConductorCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MidiTest, TrackEventsOfOneQuarterNote) {
    Add(kQuarterC);
    // Keep the events: a failing writer leaves them as they were.
    class RefusingWriter : public FileWriter {
    public:
        std::unique_ptr<FileReplacement> Begin(const QString&, QString& error) override {
            error = QStringLiteral("refused");
            return nullptr;
        }
    } refusing;
    MidiContext context{midi, score, layout, errors, prompts, refusing};
    EXPECT_EQ(CreateMidi(context, kPath, true, 2, false), MidiFailed);
    EXPECT_EQ(midi.TrackEvents, QStringLiteral(" 00 90 48 5F 83 60 80 48 50"));
}

TEST_F(MidiTest, ChordTrackLengthIs124) {
    Add(Ev{2, 9, false, false, false, 0, kCMajor});
    ASSERT_EQ(Create(), MidiWritten);
    const QByteArray file = File();
    const qsizetype accompStart = 14 + 31 + 8 + 106;
    EXPECT_EQ(FromByteArray(file.mid(accompStart, 8)),
              (Bytes{0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00, 0x00, 0x7C}));
    EXPECT_EQ(midi.TrackCountText, QStringLiteral("03"));
    EXPECT_EQ(
        midi.AccompEvents,
        QStringLiteral(" 00 92 30 5F 00 34 5F 00 37 5F 00 30 5F 83 60 82 30 50 00 34 50 00 37 50 00 30 50"));
}

TEST_F(MidiTest, TheInstrumentAndVolumeCodesGoIntoTheSetUps) {
    Add(Ev{2, 9, false, false, false, 0, kCMajor});
    midi.MainInstrumentCode = QStringLiteral("17");
    midi.MainVolumeCode = QStringLiteral("7D");
    midi.AccInstrumentCode = QStringLiteral("19"); // 25, steel guitar: program 24
    midi.AccVolumeCode = QStringLiteral("32");
    ASSERT_EQ(Create(), MidiWritten);
    const Bytes expected =
        Header(3, 0x01, 0xE0) + Conductor() +
        Track(TrackSetUp(0x31, 0, 0x16, 0x10, 0x7D), Note({0x00}, 0x48, {0x83, 0x60})) +
        Track(TrackSetUp(0x32, 2, 0x18, 0x18, 0x32), Chord({0x00}, {0x30, 0x34, 0x37, 0x30}, {0x83, 0x60}));
    EXPECT_EQ(FromByteArray(File()), expected);
}

TEST_F(MidiTest, ScoreOfRestsOnlyFailsWithCode2) {
    AddAll({Ev{2, 9, false, true}, Ev{1, 9, false, true}});
    EXPECT_EQ(Create(), MidiFailed);
    EXPECT_FALSE(Written());
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #2"));
    EXPECT_TRUE(prompts.Asked()[0].text.contains(kPath));
}

TEST_F(MidiTest, EmptyScoreFailsWithCode2) {
    EXPECT_EQ(Create(), MidiFailed);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #2"));
}

TEST_F(MidiTest, TempoFactorRestoresTheTempoEvenWhenTheBuildFails) {
    Add(kQuarterC);
    // A factor of 0 gives a tempo of 0: the record's time cannot be placed (code 7).
    EXPECT_EQ(Create(true, 2, true, 0.0), MidiFailed);
    EXPECT_EQ(score.Tempo, 120);
    EXPECT_FALSE(Written());
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #7"));
    EXPECT_EQ(prompts.Asked()[0].text,
              QStringLiteral("Une erreur s'est produite dans la fonction CreateMidi, note "
                             "2 . Impossible de créer le fichier midi."));
}

TEST_F(MidiTest, PlayingFromTheMiddleStartsThere) {
    AddAll({Ev{2, 9}, Ev{2, 16}, Ev{2, 1}});
    ASSERT_EQ(Create(true, 3), MidiWritten);
    const Bytes expected =
        Header(2, 0x01, 0xE0) + Conductor() +
        Track(MelodySetup(), Note({0x00}, 0x3C, {0x83, 0x60}) + Note({0x00}, 0x56, {0x83, 0x60}));
    EXPECT_EQ(FromByteArray(File()), expected);
}

TEST_F(MidiTest, PlayingFromTheSignatureStartsAtTheFirstEvent) {
    Add(kQuarterC);
    ASSERT_EQ(Create(true, 1), MidiWritten);
    EXPECT_EQ(FromByteArray(File()),
              Header(2, 0x01, 0xE0) + Conductor() + Track(MelodySetup(), Note({0x00}, 0x48, {0x83, 0x60})));
}

TEST_F(MidiTest, RestsBeforeANoteOverSixteenThousandTicks) {
    for (int i = 0; i < 9; ++i) {
        Add(Ev{0, 9, false, true});
    }
    Add(kQuarterC);
    ASSERT_EQ(Create(), MidiWritten);
    EXPECT_EQ(FromByteArray(File()), Header(2, 0x01, 0xE0) + Conductor() +
                                         Track(MelodySetup(), Note({0x81, 0x87, 0x00}, 0x48, {0x83, 0x60})));
}

} // namespace
} // namespace midi_test
