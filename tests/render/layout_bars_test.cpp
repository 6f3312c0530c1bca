// Where bar lines fall: durations counted against the time signature, and forced bar lines.
#include "layout_fixture.h"

namespace {

using namespace layout_test;

struct LayoutBarCase {
    const char* name;
    int beats;
    int unit;
    std::vector<Ev> events; // records 2..
    std::vector<int> barsAfter;
};

class LayoutBarLineTest : public LayoutScoreTest, public ::testing::WithParamInterface<LayoutBarCase> {};

TEST_P(LayoutBarLineTest, BarsCloseWhereTheDurationsFillThem) {
    const LayoutBarCase& c = GetParam();
    score.TimeSigBeats = static_cast<int16_t>(c.beats);
    score.TimeSigUnit = static_cast<int16_t>(c.unit);
    for (const Ev& e : c.events) {
        Add(e);
    }
    Layout();
    EXPECT_EQ(BarsAfter(), c.barsAfter);
}

const Ev q{};
const Ev croche{.kind = 3};
const Ev triolet{.kind = 3, .triplet = true};
const Ev doubleCroche{.kind = 4};

INSTANTIATE_TEST_SUITE_P(
    Signatures, LayoutBarLineTest,
    ::testing::Values(
        LayoutBarCase{"four_quarters", 4, 4, {q, q, q, q, q, q, q, q}, {5, 9}},
        LayoutBarCase{"three_four", 3, 4, {q, q, q, q, q, q}, {4, 7}},
        LayoutBarCase{"six_eight", 6, 8, {croche, croche, croche, croche, croche, croche, q}, {7}},
        LayoutBarCase{"five_sixteen",
                      5,
                      16,
                      {doubleCroche, doubleCroche, doubleCroche, doubleCroche, doubleCroche},
                      {6}},
        // Three triplet eighths count 4.003 sixteenths and close a beat; two do not.
        LayoutBarCase{
            "triplets_close_the_beat", 1, 4, {triolet, triolet, triolet, triolet, triolet, triolet}, {4, 7}},
        LayoutBarCase{"two_triplets_leave_it_open", 1, 4, {triolet, triolet}, {}},
        LayoutBarCase{
            "triplet_quarters", 2, 4, {{.triplet = true}, {.triplet = true}, {.triplet = true}}, {4}},
        // A dotted eighth counts 3 and a sixteenth 1; a dotted quarter 6.
        LayoutBarCase{"dotted_eighth", 1, 4, {{.kind = 3, .dotted = true}, doubleCroche, q}, {3, 4}},
        LayoutBarCase{"dotted_quarter", 2, 4, {{.dotted = true}, croche, q}, {3}},
        LayoutBarCase{
            "dotted_sixteenth", 1, 8, {{.kind = 4, .dotted = true}, {.kind = 4, .dotted = true}}, {3}},
        LayoutBarCase{"dotted_half", 4, 4, {{.kind = 1, .dotted = true}, q, {.kind = 1}}, {3}},
        LayoutBarCase{"whole", 4, 4, {{.kind = 0}, {.kind = 0}}, {2, 3}},
        LayoutBarCase{"dotted_whole_overflows", 4, 4, {{.kind = 0, .dotted = true}, q, q}, {2}},
        LayoutBarCase{"grace_notes_take_no_time", 1, 4, {{.kind = 5}, q, {.kind = 5}}, {3}},
        // A bar-line code closes the bar however full it is; the next bar counts from 0.
        LayoutBarCase{"forced_simple", 4, 4, {q, {.bar = 1}, q, q, q, q}, {3, 7}},
        LayoutBarCase{"forced_phrase_start", 4, 4, {{.bar = 2}, q}, {2}},
        LayoutBarCase{"forced_phrase_end", 4, 4, {{.bar = 3}, q}, {2}},
        LayoutBarCase{"forced_repeat_start", 4, 4, {{.bar = 4}, q}, {2}},
        LayoutBarCase{"forced_end_start", 4, 4, {{.bar = 5}, q}, {2}},
        LayoutBarCase{"forced_repeat_end_once", 4, 4, {{.bar = 13}, q}, {2}},
        LayoutBarCase{"forced_repeat_end_ten", 4, 4, {{.bar = 103}, q}, {2}},
        LayoutBarCase{"forced_on_a_full_bar", 4, 4, {q, q, q, {.bar = 1}, q}, {5}},
        // A beat unit of 0 gives a bar length of 0: every record, the signature too, closes a bar.
        LayoutBarCase{"unit_zero", 4, 0, {q, croche}, {1, 2, 3}}),
    [](const ::testing::TestParamInfo<LayoutBarCase>& info) { return std::string(info.param.name); });

std::vector<Ev> Times(int count, const Ev& e) {
    return std::vector<Ev>(size_t(count), e);
}

std::vector<Ev> Then(std::vector<Ev> first, const std::vector<Ev>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Triplets counted over whole bars: their rounded durations still close each bar on its last note,
// and the next bar counts from its own start.
INSTANTIATE_TEST_SUITE_P(
    WholeBarsOfTriplets, LayoutBarLineTest,
    ::testing::Values(
        LayoutBarCase{"twelve_triplet_eighths_in_four_four", 4, 4, Then(Times(12, triolet), {q}), {13}},
        LayoutBarCase{"nine_triplet_eighths_in_three_four", 3, 4, Then(Times(9, triolet), {q}), {10}},
        LayoutBarCase{"three_quarters_and_a_triplet_group", 4, 4, Then(Times(3, q), Times(3, triolet)), {7}},
        LayoutBarCase{"two_quarters_and_a_triplet_group_in_three_four",
                      3,
                      4,
                      Then(Times(2, q), Times(3, triolet)),
                      {6}},
        LayoutBarCase{"six_triplet_quarters", 4, 4, Times(6, {.triplet = true}), {7}},
        LayoutBarCase{"bars_of_triplets_then_quarters",
                      4,
                      4,
                      Then(Then(Times(12, triolet), Times(4, q)), Then(Times(12, triolet), Times(4, q))),
                      {13, 17, 29, 33}},
        LayoutBarCase{"forty_bars_of_triplets", 4, 4, Times(480, triolet),
                      [] {
                          std::vector<int> bars;
                          for (int bar = 1; bar <= 40; ++bar) {
                              bars.push_back(1 + 12 * bar);
                          }
                          return bars;
                      }()}),
    [](const ::testing::TestParamInfo<LayoutBarCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutScoreTest, BarLineAfterTheSignatureComesBeforeTheFirstEvent) {
    score.Partition[1] = QStringLiteral("10\u00A44\u00A44\u00A4\u00A4\u00A4\u00A4\u00A4\u00A4\u00A4\u00A4"
                                        "4\u00A4\u00A4\u00A4\u00A4\u00A4\u00A4");
    AddAll({{}, {}});
    Layout();
    EXPECT_EQ(layout.BarPlace[2].X, 1250);
    EXPECT_EQ(layout.BarPlace[2].Number, 1);
    EXPECT_EQ(X(2), 1400);
}

TEST_F(LayoutScoreTest, BarNumbersRunFromOne) {
    score.TimeSigBeats = 1;
    AddAll({{}, {}, {}});
    Layout();
    for (int bar = 1; bar <= 3; ++bar) {
        EXPECT_EQ(layout.BarPlace[bar + 2].Number, bar);
        EXPECT_EQ(layout.BarPlace[bar + 2].Line, 1);
    }
}

TEST_F(LayoutScoreTest, RecordWithoutBarLineClearsXAndLineButKeepsTheNumber) {
    layout.BarPlace[3] = {999, 7, 42};
    AddAll({{}, {}});
    Layout();
    EXPECT_EQ(layout.BarPlace[3].X, 0);
    EXPECT_EQ(layout.BarPlace[3].Line, 0);
    EXPECT_EQ(layout.BarPlace[3].Number, 42);
}

} // namespace
