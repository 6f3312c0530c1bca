// Repeated sections, the endless-repeat question, the end of the score and the time map.
#include "midi_fixture.h"

#include <QRegularExpression>

namespace midi_test {
namespace {

// Each record gets its own position, so the notes tell which records were played.
class RepeatTest : public MidiTest {
protected:
    // Adds records 2 .. 2 + codes.size() - 1, quarter notes whose bar codes are `codes`.
    void AddBars(std::initializer_list<int> codes) {
        int position = 1;
        for (int code : codes) {
            Add(Ev{2, position++, false, false, false, code});
        }
    }
    // The records played, from the notes of TrackEvents (position p is at record p + 1).
    std::vector<int> Played(const QString& events) const {
        std::vector<int> records;
        static const QRegularExpression noteOn(QStringLiteral(" 90 ([0-9A-F]{2}) 5F"));
        for (const QRegularExpressionMatch& m : noteOn.globalMatch(events)) {
            const int note = m.captured(1).toInt(nullptr, 16);
            for (int p = 1; p <= 22; ++p) {
                if (NoteOf(p) == note) {
                    records.push_back(p + 1);
                }
            }
        }
        return records;
    }
    static int NoteOf(int p) {
        const int notes[] = {86, 84, 83, 81, 79, 77, 76, 74, 72, 71, 69,
                             67, 65, 64, 62, 60, 59, 57, 55, 53, 52, 50};
        return notes[p - 1];
    }
    // Builds with a writer that keeps TrackEvents by refusing the file, and gives the records played.
    // Two sections sharing the pass counter send the walk back for ever. Grace notes, so that the
    // loop passes 4999 records in little playing time.
    void AddEndlessRepeats() {
        for (int code : {0, 13, 0, 13}) {
            Add(Ev{5, 9, false, false, false, code});
        }
    }
    std::vector<int> PlayedRecords(bool repeats = true, int16_t start = 2) {
        class RefusingWriter : public FileWriter {
        public:
            std::unique_ptr<FileReplacement> Begin(const QString&, QString&) override { return nullptr; }
        } refusing;
        MidiContext context{midi, score, layout, errors, prompts, refusing};
        CreateMidi(context, kPath, repeats, start, false);
        return Played(midi.TrackEvents);
    }
};

struct RepeatCase {
    const char* name;
    std::vector<int> codes; // bar codes of records 2, 3, ...
    std::vector<int> played;
};

class RepeatCaseTest : public RepeatTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCaseTest, PlaysTheRecordsInOrder) {
    for (int code : GetParam().codes) {
        Add(Ev{2, next - 1, false, false, false, code});
    }
    EXPECT_EQ(PlayedRecords(), GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, RepeatCaseTest,
    ::testing::Values(
        RepeatCase{"NoRepeat", {0, 1, 3, 0}, {2, 3, 4, 5}},
        // code 13 on record 5, no start mark: from the first event, twice
        RepeatCase{"RepeatFromTheStart", {0, 0, 0, 13, 0}, {2, 3, 4, 5, 2, 3, 4, 5, 6}},
        // code 23 after record 6, start of repeat (4) on record 3: records 4..6 three times
        RepeatCase{"RepeatTwiceFromAStartMark", {0, 4, 0, 0, 23, 0}, {2, 3, 4, 5, 6, 4, 5, 6, 4, 5, 6, 7}},
        // an end of phrase followed by a start (15) is both an end and a start
        RepeatCase{"EndAndStart", {0, 15, 0, 13}, {2, 3, 2, 3, 4, 5, 4, 5}},
        // the nearest earlier record ending in 5 starts the section
        RepeatCase{"SectionStartsAfterACodeFive", {5, 13}, {2, 3, 3}}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

// A bar with repeat count N (the tens of its code) closes a section played N + 1 times, as the bar
// line shows "Nx".
struct PlayCountCase {
    int code;
    int plays;
};

class PlayCountTest : public RepeatTest, public ::testing::WithParamInterface<PlayCountCase> {};

TEST_P(PlayCountTest, TheSectionIsPlayedOnceMoreThanItsCount) {
    AddBars({0, GetParam().code, 0});
    std::vector<int> expected;
    for (int pass = 0; pass < GetParam().plays; ++pass) {
        expected.insert(expected.end(), {2, 3});
    }
    expected.push_back(4);
    EXPECT_EQ(PlayedRecords(), expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, PlayCountTest,
                         ::testing::Values(PlayCountCase{3, 1}, PlayCountCase{13, 2}, PlayCountCase{23, 3},
                                           PlayCountCase{15, 2}, PlayCountCase{53, 6}, PlayCountCase{93, 10},
                                           PlayCountCase{95, 10}, PlayCountCase{103, 11},
                                           PlayCountCase{105, 11}),
                         [](const auto& info) {
                             return "Code" + std::to_string(info.param.code) + "Plays" +
                                    std::to_string(info.param.plays);
                         });

TEST_F(RepeatTest, WithoutRepeatsTheCodesAreIgnored) {
    AddBars({0, 0, 0, 13, 0});
    EXPECT_EQ(PlayedRecords(false), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(RepeatTest, RepeatsGoBackBeforeTheStartRecord) {
    AddBars({0, 4, 0, 13, 0});
    EXPECT_EQ(PlayedRecords(true, 5), (std::vector<int>{5, 4, 5, 6}));
}

const QString kEndlessQuestion =
    QStringLiteral("La partition contient une erreure due aux reprises qui forment une boucle sans fin. "
                   "Voulez-vous jouer la partition sans tenir compte des reprises ?");

TEST_F(RepeatTest, EndlessRepeatsAskAndYesPlaysWithoutRepeatsFromThen) {
    AddEndlessRepeats();
    prompts.QueueAnswer(AnswerYes);
    EXPECT_EQ(Create(), MidiFailed);
    EXPECT_FALSE(Written());
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, kEndlessQuestion);
    EXPECT_EQ(prompts.Asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompts.Asked()[0].icon, PromptIcon::Error);
    EXPECT_FALSE(midi.RepeatsAllowed);
    // The next build ignores the repeats, though it asks for them.
    EXPECT_EQ(Create(), MidiWritten);
    EXPECT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(File().size(), 14 + 31 + 8 + 93 + 4 * 8 + 4);
}

TEST_F(RepeatTest, EndlessRepeatsAnsweredNoAskAgainNextTime) {
    AddEndlessRepeats();
    prompts.QueueAnswer(AnswerNo);
    prompts.QueueAnswer(AnswerNo);
    EXPECT_EQ(Create(), MidiFailed);
    EXPECT_TRUE(midi.RepeatsAllowed);
    EXPECT_EQ(Create(), MidiFailed);
    EXPECT_EQ(prompts.Asked().size(), 2u);
    EXPECT_FALSE(Written());
}

TEST_F(RepeatTest, EndlessRepeatsOfLongerNotesAskTheSameQuestion) {
    // 4999 quarters at tempo 120 last some 2500 seconds: the playing time sets no limit of its own.
    for (int code : {0, 13, 0, 13}) {
        Add(Ev{2, 9, false, false, false, code});
    }
    prompts.QueueAnswer(AnswerNo);
    EXPECT_EQ(Create(), MidiFailed);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, kEndlessQuestion);
    EXPECT_TRUE(midi.RepeatsAllowed);
}

TEST_F(RepeatTest, AScoreWithoutEndFailsWithCode8) {
    for (int r = 2; r <= kLastRecord; ++r) {
        score.Partition[r] = EventRecord(Ev{5, 9});
    }
    EXPECT_EQ(Create(), MidiNeverEnds);
    EXPECT_FALSE(Written());
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #8"));
}

TEST_F(RepeatTest, ScoreEndingAtRecord4999IsPlayed) {
    for (int r = 2; r <= 4999; ++r) {
        score.Partition[r] = EventRecord(Ev{5, 9});
    }
    EXPECT_EQ(Create(), MidiWritten);
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(RepeatTest, TimeMapMarksTheTenthWhereEachRecordEnds) {
    // Tempo 120: a quarter is half a second, an eighth a quarter of a second.
    AddAll({Ev{2, 9}, Ev{2, 9, false, false, false, 0, QString(), true}, Ev{3, 9}, Ev{3, 9},
            Ev{1, 9, false, true}});
    ASSERT_EQ(Create(), MidiWritten);
    std::vector<std::pair<int, int>> marked;
    for (int i = 0; i < int(midi.TimeMap.size()); ++i) {
        if (midi.TimeMap[i] != 0) {
            marked.push_back({i, midi.TimeMap[i]});
        }
    }
    // 0.5, 1.0, 1.25 (12.5 rounds to the even 12), 1.5, 2.5 seconds
    EXPECT_EQ(marked, (std::vector<std::pair<int, int>>{{5, 2}, {10, 3}, {12, 4}, {15, 5}, {25, 6}}));
}

TEST_F(RepeatTest, TimeMapIsClearedByEachBuild) {
    AddAll({Ev{2, 9}, Ev{2, 9}});
    ASSERT_EQ(Create(), MidiWritten);
    score.Partition[3].clear();
    ASSERT_EQ(Create(), MidiWritten);
    // The map of the second build ends with its only record: nothing of the first is left at tenth 10.
    ASSERT_EQ(midi.TimeMap.size(), 6u);
    EXPECT_EQ(midi.TimeMap[5], 2);
}

TEST_F(RepeatTest, PlayingPast500SecondsIsWrittenAndMappedWhole) {
    // Whole notes at tempo 120 last 2 s: the 251st (record 252) ends at 502 s.
    for (int i = 0; i < 251; ++i) {
        Add(Ev{0, 9});
    }
    EXPECT_EQ(Create(), MidiWritten);
    EXPECT_TRUE(prompts.Asked().empty());
    ASSERT_EQ(midi.TimeMap.size(), 5021u);
    EXPECT_EQ(midi.TimeMap[5000], 251);
    EXPECT_EQ(midi.TimeMap[5020], 252);
}

TEST_F(RepeatTest, ARecordWhoseKindIsNotANumberFailsWithCode7) {
    Add(Ev{2, 9});
    score.Partition[next++] = QStringLiteral("x\u00A49\u00A4\u00A4");
    EXPECT_EQ(Create(), MidiFailed);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #7"));
    EXPECT_TRUE(prompts.Asked()[0].text.contains(QStringLiteral("note 3 .")));
}

TEST_F(RepeatTest, ANoteOutsideTheMidiRangeFailsWithCode7) {
    Add(Ev{2, 70}); // 72 + 70 is past note 127
    EXPECT_EQ(Create(), MidiFailed);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #7"));
}

TEST_F(RepeatTest, ShortRecordsReadTheMissingFieldsAsEmpty) {
    // The quarter rest that inserting a time step writes, then an 11-field note: no chord, no slur.
    score.Partition[next++] =
        QStringLiteral("2\u00A415\u00A4\u00A40\u00A40\u00A4Faux\u00A4Vrai\u00A4Faux\u00A4\u00A40\u00A4\u00A4"
                       "\u00A4\u00A4\u00A4\u00A4\u00A4");
    score.Partition[next++] = kSlotPlaceholderRecord;
    ASSERT_EQ(Create(), MidiWritten);
    EXPECT_EQ(FromByteArray(File()), Header(2, 0x01, 0xE0) + Conductor() +
                                         Track(MelodySetup(), Note({0x83, 0x60}, 0x4F, {0x83, 0x60})));
    EXPECT_TRUE(errors.Journal().isEmpty());
}

} // namespace
} // namespace midi_test
