// Places of records on the first line: the signature, widths by kind, accidentals, key signatures.
#include "layout_fixture.h"
#include "support/recording_surface.h"

namespace {

using namespace layout_test;

TEST_F(LayoutScoreTest, EmptyScoreHasTheSignatureAloneOnLineOne) {
    Layout();
    EXPECT_EQ(X(1), 800);
    EXPECT_EQ(LineOf(1), 1);
    EXPECT_EQ(layout.LineCount, 1);
    EXPECT_EQ(layout.LastEvent, 1);
    EXPECT_EQ(layout.LastLine, 1);
    EXPECT_EQ(layout.ScrollMaximum, 0);
    EXPECT_EQ(layout.BarPlace[2].X, 0);
    EXPECT_TRUE(errors.Journal().isEmpty());
}

TEST_F(LayoutScoreTest, FourQuartersCloseTheBarOneSpacingBeforeTheNextNote) {
    AddAll({{}, {}, {}, {}, {}});
    Layout();
    EXPECT_EQ(X(1), 800);
    EXPECT_EQ(X(2), 1250);
    EXPECT_EQ(X(3), 1850);
    EXPECT_EQ(X(4), 2450);
    EXPECT_EQ(X(5), 3050);
    EXPECT_EQ(layout.BarPlace[6].X, 3650);
    EXPECT_EQ(layout.BarPlace[6].Line, 1);
    EXPECT_EQ(layout.BarPlace[6].Number, 1);
    EXPECT_EQ(X(6), 3800);
    EXPECT_EQ(layout.LastEvent, 6);
    EXPECT_EQ(layout.LastLine, 1);
}

struct LayoutWidthCase {
    const char* name;
    Ev event;
    int beatWidth;
    int width; // x of the next record minus x of this one
    int shift; // x of this record minus where a plain note would stand
};

class LayoutWidthTest : public LayoutScoreTest, public ::testing::WithParamInterface<LayoutWidthCase> {};

TEST_P(LayoutWidthTest, RecordTakesItsWidth) {
    const LayoutWidthCase& c = GetParam();
    score.BeatWidth = static_cast<int16_t>(c.beatWidth);
    score.TimeSigBeats = 16; // one long bar: no bar line in between
    score.TimeSigUnit = 1;
    const int first = Add({.kind = 5});
    const int measured = Add(c.event);
    const int after = Add({.kind = 5});
    Layout();
    const int plainX = X(first) + (18 * c.beatWidth + 5) / 10;
    EXPECT_EQ(X(measured) - plainX, c.shift);
    EXPECT_EQ(X(after) - X(measured), c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LayoutWidthTest,
    ::testing::Values(LayoutWidthCase{"ronde", {.kind = 0}, 150, 1500, 0},
                      LayoutWidthCase{"ronde_pointee", {.kind = 0, .dotted = true}, 150, 2250, 0},
                      LayoutWidthCase{"blanche", {.kind = 1}, 150, 900, 0},
                      LayoutWidthCase{"blanche_pointee", {.kind = 1, .dotted = true}, 150, 1350, 0},
                      LayoutWidthCase{"noire", {.kind = 2}, 150, 600, 0},
                      LayoutWidthCase{"noire_pointee", {.kind = 2, .dotted = true}, 150, 900, 0},
                      LayoutWidthCase{"croche", {.kind = 3}, 150, 300, 0},
                      LayoutWidthCase{"croche_pointee", {.kind = 3, .dotted = true}, 150, 300, 0},
                      LayoutWidthCase{"double_croche", {.kind = 4}, 150, 300, 0},
                      LayoutWidthCase{"appogiature", {.kind = 5}, 150, 270, 0},
                      LayoutWidthCase{"appogiature_arrondie", {.kind = 5}, 7, 13, 0},
                      LayoutWidthCase{"triolet", {.kind = 3, .triplet = true}, 150, 300, 0},
                      LayoutWidthCase{"diese", {.kind = 2, .accidental = 1}, 150, 600, 100},
                      LayoutWidthCase{"becarre", {.kind = 2, .accidental = 3}, 150, 600, 100},
                      LayoutWidthCase{"espacement_200", {.kind = 1, .dotted = true}, 200, 1800, 0},
                      LayoutWidthCase{"genre_inconnu", {.kind = 7}, 150, 0, 0}),
    [](const ::testing::TestParamInfo<LayoutWidthCase>& info) { return std::string(info.param.name); });

struct LayoutKeyCase {
    const char* name;
    std::vector<int> sharps;
    std::vector<int> flats;
    int keySigWidth;
    int firstSlot;
};

class LayoutKeySignatureTest : public LayoutScoreTest, public ::testing::WithParamInterface<LayoutKeyCase> {};

TEST_P(LayoutKeySignatureTest, LinesStartAfterTheKeySignature) {
    const LayoutKeyCase& c = GetParam();
    for (int k : c.sharps) {
        score.KeySharps[k] = true;
    }
    for (int k : c.flats) {
        score.KeyFlats[k] = true;
    }
    Add({});
    Layout();
    EXPECT_EQ(layout.KeySigWidth, c.keySigWidth);
    EXPECT_EQ(layout.KeySigExtra, 20 * static_cast<int>(c.sharps.size() + c.flats.size()));
    EXPECT_EQ(X(1), c.firstSlot);
}

INSTANTIATE_TEST_SUITE_P(Keys, LayoutKeySignatureTest,
                         ::testing::Values(LayoutKeyCase{"none", {}, {}, 500, 800},
                                           LayoutKeyCase{"two_sharps", {1, 2}, {}, 680, 1020},
                                           LayoutKeyCase{"one_flat", {}, {1}, 590, 910},
                                           LayoutKeyCase{"sharps_and_flats", {1, 2, 3}, {6, 7}, 950, 1350}),
                         [](const ::testing::TestParamInfo<LayoutKeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LayoutScoreTest, LeftMarginAndSpacingMoveEveryPlace) {
    display.LeftMargin = 1000;
    score.BeatWidth = 100;
    AddAll({{}, {.kind = 1}});
    Layout();
    EXPECT_EQ(X(1), 1500);
    EXPECT_EQ(X(2), 1800);
    EXPECT_EQ(X(3), 2200);
}

TEST_F(LayoutScoreTest, FieldThatDoesNotConvertKeepsThePreviousRecordsValue) {
    score.TimeSigBeats = 16;
    score.TimeSigUnit = 1;
    Add({.kind = 1});
    AddRecord(QStringLiteral(
        "x\u00A410\u00A4\u00A40\u00A40\u00A4Faux\u00A4Faux\u00A4Faux\u00A4\u00A40\u00A40\u00A4"));
    Add({});
    Layout();
    EXPECT_EQ(X(4) - X(3), 900); // still a half note
}

TEST_F(LayoutScoreTest, EmptyAccidentalFieldKeepsThePreviousSign) {
    Add({.position = 6, .accidental = 1});
    AddRecord(QStringLiteral(
        "2\u00A46\u00A4\u00A40\u00A4\u00A4Faux\u00A4Faux\u00A4Faux\u00A4\u00A40\u00A40\u00A4"));
    Add({});
    Layout();
    EXPECT_EQ(X(3) - X(2), 700); // 600 of the first quarter and the room of a sign before the second
    EXPECT_EQ(X(4) - X(3), 600);
}

TEST_F(LayoutScoreTest, RecordAfterTheLastEventKeepsItsPlace) {
    AddAll({{}, {}});
    const int slot = Add({.kind = 0, .accidental = 2});
    Layout();
    const EventSlot placed = layout.EventPlace[slot];
    const BarSlot barAfter = layout.BarPlace[slot + 1];
    const LetterFlags flats = layout.FlatInEffect[slot];
    score.Partition[slot].clear();
    score.Partition[2] = EventRecord({.kind = 0}); // moves every later record to the right
    Layout();
    EXPECT_EQ(layout.LastEvent, slot - 1);
    EXPECT_NE(X(3), 1850);
    EXPECT_EQ(layout.EventPlace[slot].X, placed.X);
    EXPECT_EQ(layout.EventPlace[slot].Line, placed.Line);
    EXPECT_EQ(layout.BarPlace[slot + 1].X, barAfter.X);
    EXPECT_EQ(layout.FlatInEffect[slot], flats);
}

TEST_F(LayoutScoreTest, FullScoreWithoutEmptyRecordKeepsLastEventAndClosesRecord5000) {
    layout.LastEvent = 77;
    layout.LastLine = 5;
    for (int i = 2; i <= kLastRecord; ++i) {
        Add({.bar = 1});
    }
    Layout();
    EXPECT_EQ(layout.LastEvent, 77);
    EXPECT_EQ(layout.LastLine, 5);
    EXPECT_EQ(layout.BarPlace[kLastRecord + 1].Number, kLastRecord - 1);
    EXPECT_EQ(layout.BarPlace[kLastRecord + 1].Line, LineOf(kLastRecord));
    EXPECT_EQ(layout.ScrollMaximum, layout.LineCount - 1);
}

TEST_F(LayoutScoreTest, SurfaceOverloadUsesTheSurfaceWidth) {
    const RecordingSurface surface(3000, 2000);
    AddAll({{}, {}, {}, {}, {}, {}});
    LayoutScore(layout, score, display, errors, surface);
    // 3000 - 550 leaves no room for the first bar: the layout gives up on the third note.
    EXPECT_EQ(X(3), 1850);
    EXPECT_EQ(X(4), 0);
    EXPECT_TRUE(errors.Journal().contains(QStringLiteral("Zone d'affichange trop petite.")));
}

} // namespace
