// Beam starts: the beat position of each record against the strong beats.
#include "layout_fixture.h"

namespace {

using namespace layout_test;

struct LayoutBeamCase {
    const char* name;
    int strongBeatEighths;
    std::vector<Ev> events;  // records 2..
    std::vector<int> starts; // records 1.. where a beam group starts
};

class LayoutBeamStartTest : public LayoutScoreTest, public ::testing::WithParamInterface<LayoutBeamCase> {};

TEST_P(LayoutBeamStartTest, GroupsStartOnStrongBeats) {
    const LayoutBeamCase& c = GetParam();
    score.StrongBeatEighths = static_cast<int16_t>(c.strongBeatEighths);
    for (const Ev& e : c.events) {
        Add(e);
    }
    Layout();
    std::vector<int> starts;
    for (int i = 1; i < next; ++i) {
        if (layout.BeamStart[i]) {
            starts.push_back(i);
        }
    }
    EXPECT_EQ(starts, c.starts);
    EXPECT_TRUE(errors.Journal().isEmpty());
}

const Ev croche{.kind = 3};
const Ev doubleCroche{.kind = 4};
const Ev triolet{.kind = 3, .triplet = true};
const Ev doubleCrochePointee{.kind = 4, .dotted = true};

INSTANTIATE_TEST_SUITE_P(
    Beats, LayoutBeamStartTest,
    ::testing::Values(
        LayoutBeamCase{"eighths_every_quarter", 2, std::vector<Ev>(8, croche), {1, 2, 4, 6, 8}},
        LayoutBeamCase{"eighths_every_eighth", 1, std::vector<Ev>(8, croche), {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        LayoutBeamCase{"sixteenths", 2, std::vector<Ev>(16, doubleCroche), {1, 2, 6, 10, 14}},
        LayoutBeamCase{"eighths_by_three", 3, std::vector<Ev>(8, croche), {1, 2, 5, 8}},
        LayoutBeamCase{"triplets", 2, std::vector<Ev>(6, triolet), {1, 2, 5}},
        LayoutBeamCase{
            "dotted_eighth_and_sixteenth",
            2,
            {{.kind = 3, .dotted = true}, doubleCroche, {.kind = 3, .dotted = true}, doubleCroche, croche},
            {1, 2, 4, 6}},
        // Beats 0, 1.5, 3 and 4.5 round to 0, 2, 3 and 4: halves go to the even neighbour.
        LayoutBeamCase{"halves_to_even", 1, std::vector<Ev>(4, doubleCrochePointee), {1, 2, 3, 5}},
        // The bar line puts the beat back to 0.
        LayoutBeamCase{"after_a_forced_bar", 2, {croche, {.kind = 3, .bar = 1}, croche, croche}, {1, 2, 4}}),
    [](const ::testing::TestParamInfo<LayoutBeamCase>& info) { return std::string(info.param.name); });

TEST_F(LayoutScoreTest, NoStrongBeatMarksEveryRecordAndJournalsTheDivision) {
    score.StrongBeatEighths = 0;
    AddAll({{.kind = 3}, {.kind = 3}, {.kind = 3}});
    Layout();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(layout.BeamStart[i]) << "record " << i;
    }
    EXPECT_EQ(errors.Journal().count(QStringLiteral("Erreur: diviseur nul dans la fonction Reste.")), 4);
}

TEST_F(LayoutScoreTest, NegativeStrongBeatJournalsEveryRecordsEndlessRemainder) {
    score.StrongBeatEighths = -1;
    AddAll({{.kind = 3}, {.kind = 3}, {.kind = 3}});
    Layout();
    // Beat 0 (the signature and the first eighth) gives 0 at once; beats 2 and 4 never reach 0.
    EXPECT_EQ(errors.Journal().count(QStringLiteral("Erreur: boucle sans fin dans la fonction Reste.")), 2);
    EXPECT_TRUE(layout.BeamStart[2]);
    EXPECT_TRUE(layout.BeamStart[3]); // the failed remainder gives 0
    EXPECT_EQ(layout.LastEvent, 4);
}

} // namespace
