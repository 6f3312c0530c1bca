// The time map a score's build fills agrees with the time the player reads in the file it plays: the
// record heard at each tenth of a second is the one whose note the file sounds then.
#include "midi/midi_fixture.h"
#include "platform/fluidsynth/midi_timing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace midi_test {
namespace {

struct TimeMapCase {
    const char* name;
    int16_t tempo;
    double factor; // 1: none
    int16_t beats;
    int16_t unit;
};

class ScoreTimeMapTest : public MidiTest, public ::testing::WithParamInterface<TimeMapCase> {};

TEST_P(ScoreTimeMapTest, TheTimeMapIsTheTimeOfTheFile) {
    const TimeMapCase& c = GetParam();
    // Quarter, eighth, dotted quarter, sixteenth, triplet eighths, half: their ticks, one note a record.
    const std::vector<std::pair<Ev, int>> notes = {{Ev{2, 9}, 480},
                                                   {Ev{3, 8}, 240},
                                                   {Ev{2, 7, true}, 720},
                                                   {Ev{4, 6}, 120},
                                                   {Ev{3, 5, false, false, true}, 160},
                                                   {Ev{3, 4, false, false, true}, 160},
                                                   {Ev{3, 3, false, false, true}, 160},
                                                   {Ev{1, 9}, 960},
                                                   {Ev{0, 16}, 1920}};
    for (const auto& [event, ticks] : notes) {
        Add(event);
    }
    score.Tempo = c.tempo;
    score.TimeSigBeats = c.beats;
    score.TimeSigUnit = c.unit;
    ASSERT_EQ(Create(true, 2, c.factor != 1.0, c.factor), MidiWritten);
    const std::optional<MidiTiming> timing = ReadMidiTiming(File());
    ASSERT_TRUE(timing.has_value());
    std::vector<int16_t> expected;
    int tick = 0;
    for (size_t i = 0; i < notes.size(); ++i) {
        tick += notes[i].second;
        const auto tenth = static_cast<size_t>(std::nearbyint(timing->SecondsAt(tick) * 10));
        expected.resize(std::max(expected.size(), tenth + 1), int16_t{0});
        expected[tenth] = static_cast<int16_t>(2 + i);
    }
    EXPECT_EQ(midi.TimeMap, expected);
    EXPECT_EQ(timing->endTick, tick);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreTimeMapTest,
                         ::testing::Values(TimeMapCase{"Tempo120", 120, 1.0, 4, 4},
                                           TimeMapCase{"Tempo72ThreeFour", 72, 1.0, 3, 4},
                                           TimeMapCase{"Tempo160SixEight", 160, 1.0, 6, 8},
                                           TimeMapCase{"Tempo72AtThreeQuarters", 72, 0.75, 3, 4},
                                           TimeMapCase{"Tempo90AtSevenTenths", 90, 0.7, 4, 4},
                                           TimeMapCase{"Tempo7", 7, 1.0, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace midi_test
