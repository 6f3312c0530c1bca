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
        FileCase{"HalfTempoFactor",
                 {kQuarterC},
                 Header(2, 0x00, 0xF0) + Conductor() + Track(MelodySetup(), Note({0x00}, 0x48, {0x83, 0x60})),
                 120,
                 0.5},
        FileCase{"Tempo90",
                 {kQuarterC},
                 Header(2, 0x01, 0x68) + Conductor() + Track(MelodySetup(), Note({0x00}, 0x48, {0x83, 0x60})),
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
    EXPECT_EQ(FromByteArray(file.mid(45, 8)), (Bytes{0x4D, 0x54, 0x72, 0x6B, 0x00, 0x00, 0x00, 0x6A}));
    EXPECT_EQ(midi.TimeMap[5], 2);
    EXPECT_EQ(midi.TrackCountText, QStringLiteral("02"));
}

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
