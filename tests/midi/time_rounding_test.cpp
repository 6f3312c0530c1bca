// The roundings of playing time: the tempo multiplied by the play bar's factor (to an integer, halves to
// even), its quarter in whole microseconds, and the time map's tenths (to the nearest, halves to even), at
// tempi where truncating or rounding halves up would give other values.
#include "midi/time_map.h"
#include "midi_fixture.h"

#include <cmath>
#include <limits>
#include <string>

namespace midi_test {
namespace {

struct RoundingCase {
    const char* name;
    int tempo;
    double factor; // 1: no factor
    int kind;      // of the four notes: 2 quarters, 3 eighths
    int playedTempo;
    std::vector<int> tenths; // where records 2..5 end
};

class TimeRoundingTest : public MidiTest, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(TimeRoundingTest, TempoAndTimeMapRoundToTheNearestHalvesToEven) {
    const RoundingCase& c = GetParam();
    score.Tempo = int16_t(c.tempo);
    AddAll({Ev{c.kind, 9}, Ev{c.kind, 9}, Ev{c.kind, 9}, Ev{c.kind, 9}});
    ASSERT_EQ(Create(true, 2, c.factor != 1.0, c.factor), MidiWritten);
    // The tempo event carries the tempo played: 60,000,000 / tempo microseconds a quarter, to the nearest.
    const QByteArray file = File();
    EXPECT_EQ((uint8_t(file[26]) << 16) | (uint8_t(file[27]) << 8) | uint8_t(file[28]),
              std::lround(60e6 / c.playedTempo));
    EXPECT_EQ(score.Tempo, c.tempo) << "the score keeps its own tempo";
    std::vector<int> tenths;
    for (int tenth = 0; tenth < int(midi.TimeMap.size()); ++tenth) {
        if (midi.TimeMap[tenth] != 0) {
            tenths.push_back(tenth);
        }
    }
    EXPECT_EQ(tenths, c.tenths);
}

INSTANTIATE_TEST_SUITE_P(
    Tempi, TimeRoundingTest,
    ::testing::Values(
        // 67.5 to the even 68; quarters of 0.882 s end at 8.8, 17.6, 26.5 and 35.3 tenths.
        RoundingCase{"Tempo90Times075", 90, 0.75, 2, 68, {9, 18, 26, 35}},
        // 52.5 to the even 52, not 53.
        RoundingCase{"Tempo70Times075", 70, 0.75, 2, 52, {12, 23, 35, 46}},
        // 58.5 to the even 58, not 59.
        RoundingCase{"Tempo78Times075", 78, 0.75, 2, 58, {10, 21, 31, 41}},
        RoundingCase{"Tempo72Times075", 72, 0.75, 2, 54, {11, 22, 33, 44}},
        // 90 x 0.7 is 62.99999999999999 in binary: 63, not the 62 of a truncation.
        RoundingCase{"Tempo90Times07", 90, 0.7, 2, 63, {10, 19, 29, 38}},
        // Eighths of a third of a second: 3.3, 6.7, 10 and 13.3 tenths.
        RoundingCase{"EighthsAtTempo90", 90, 1.0, 3, 90, {3, 7, 10, 13}},
        // Eighths of 0.4167 s (833,333 microseconds a quarter): the third ends at 12.499995 tenths, 12.
        RoundingCase{"EighthsAtTempo72", 72, 1.0, 3, 72, {4, 8, 12, 17}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarkTimeMap, GrowsToTheTenthOfTheTimeAndRefusesTimesOutsideAnyScore) {
    std::vector<int16_t> map;
    EXPECT_TRUE(MarkTimeMap(map, 0.25, 2)); // 2.5 tenths to the even 2
    EXPECT_EQ(map, (std::vector<int16_t>{0, 0, 2}));
    EXPECT_TRUE(MarkTimeMap(map, 1800.04, 3));
    ASSERT_EQ(map.size(), 18001u);
    EXPECT_EQ(map[18000], 3);
    EXPECT_EQ(map[2], 2);
    EXPECT_TRUE(MarkTimeMap(map, 0.15, 4)); // 1.5 tenths to the even 2: a later record overwrites
    EXPECT_EQ(map[2], 4);
    for (double seconds : {-0.1, std::nan(""), std::numeric_limits<double>::infinity(), 1e12}) {
        EXPECT_FALSE(MarkTimeMap(map, seconds, 5)) << seconds;
    }
    EXPECT_EQ(map.size(), 18001u) << "nothing marked for a refused time";
}

} // namespace
} // namespace midi_test
