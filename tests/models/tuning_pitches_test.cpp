// The pitches found again from a tuning's pitch classes, and the staff pitches of the model's notes.
#include "models/tuning_pitches.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

struct PitchCase {
    const char* name;
    int hole;
    int note;
    std::optional<int> pitch;
};

// Richter in C, with hole 11 drawing a C and blowing nothing, and hole 12 blowing the same C as hole 11's
// draw and bending to the class of its own note.
TuningNotes SmallTuning() {
    TuningNotes table;
    const int blow[] = {1, 5, 8, 1, 5, 8, 1, 5, 8, 1};
    const int draw[] = {3, 8, 12, 3, 6, 10, 12, 3, 6, 10};
    for (int hole = 1; hole <= 10; ++hole) {
        table.Set(hole, NoteS, static_cast<int16_t>(blow[hole - 1]));
        table.Set(hole, NoteA, static_cast<int16_t>(draw[hole - 1]));
    }
    table.Set(1, NoteAb, 2);   // C#
    table.Set(3, NoteAb, 11);  // Bb
    table.Set(3, NoteAbb, 10); // A
    table.Set(10, NoteSb, 12); // B
    table.Set(11, NoteA, 1);
    table.Set(12, NoteS, 1);
    table.Set(12, NoteSb, 1);
    return table;
}

class TuningPitchesTest : public testing::TestWithParam<PitchCase> {};

TEST_P(TuningPitchesTest, PitchOfTheNote) {
    const TuningPitches pitches = PitchesOfTuning(SmallTuning());
    EXPECT_EQ(pitches.At(GetParam().hole, GetParam().note), GetParam().pitch);
}

INSTANTIATE_TEST_SUITE_P(
    Richter, TuningPitchesTest,
    testing::Values(PitchCase{"Blow1", 1, NoteS, 0}, PitchCase{"Draw1", 1, NoteA, 2},
                    PitchCase{"DrawBent1", 1, NoteAb, 1}, PitchCase{"Blow4OctaveUp", 4, NoteS, 12},
                    PitchCase{"Draw3AboveBlow", 3, NoteA, 11}, PitchCase{"Draw3BentTwice", 3, NoteAbb, 9},
                    PitchCase{"Draw5SemitoneAbove", 5, NoteA, 17}, PitchCase{"Draw7Below", 7, NoteA, 23},
                    PitchCase{"Blow10", 10, NoteS, 36}, PitchCase{"Draw10BelowItsBendingBlow", 10, NoteA, 33},
                    PitchCase{"Blow10Bent", 10, NoteSb, 35},
                    PitchCase{"DrawOnlyHoleAboveTheDrawBefore", 11, NoteA, 36},
                    PitchCase{"BlowAfterADrawOnlyHole", 12, NoteS, 36},
                    PitchCase{"BendToItsOwnClassIsNone", 12, NoteSb, {}}, PitchCase{"NoNote", 13, NoteS, {}},
                    PitchCase{"OutsideTheTable", 26, NoteS, {}}),
    [](const testing::TestParamInfo<PitchCase>& info) { return CaseText(info.param.name); });

TEST(StaffPitch, NaturalsSharpsAndFlatsFromTheLaBelowTheStaff) {
    EXPECT_EQ(StaffPitch(0), -3); // A
    EXPECT_EQ(StaffPitch(1), -1); // B
    EXPECT_EQ(StaffPitch(2), 0);  // C
    EXPECT_EQ(StaffPitch(9), 12);
    EXPECT_EQ(StaffPitch(16), 24);
    EXPECT_EQ(StaffPitch(8, 2), 12); // B sharp sounds C
    EXPECT_EQ(StaffPitch(9, 3), 11); // C flat sounds B
}

TEST(TuningNoteOf, BreathAndDepthToTheNoteOfTheHole) {
    EXPECT_EQ(TuningNoteOf(1, 0), NoteS);
    EXPECT_EQ(TuningNoteOf(1, 2), NoteSbb);
    EXPECT_EQ(TuningNoteOf(2, 1), NoteAb);
    for (int note = NoteSbb; note <= NoteAbb; ++note)
        EXPECT_EQ(TuningNoteOf(note <= NoteS ? 1 : 2, BendDepthOf(note)), note);
}

} // namespace
