// The model the wizard builds: every cell the note that sounds its pitch, on the delivered Richter tuning and
// on small tunings made here.
#include "models/wizard.h"
#include "support/case_name.h"
#include "wizard_test_support.h"

#include <gtest/gtest.h>

namespace {

struct CellCase {
    int s;
    int row;
    const char* cell; // holes/breath/bend
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << "note " << c.s << " row " << c.row;
}

class RichterInC : public testing::TestWithParam<CellCase> {
protected:
    static void SetUpTestSuite() {
        FakePrompts prompts;
        built_ = new BuiltModel(BuildDeliveredModel("Richter", "C", 9, "4 soufflé", prompts));
        EXPECT_TRUE(prompts.Asked().empty());
    }
    static void TearDownTestSuite() { delete built_; }
    static BuiltModel* built_;
};

BuiltModel* RichterInC::built_ = nullptr;

TEST_P(RichterInC, CellIsTheNoteThatSoundsIt) {
    ASSERT_TRUE(built_->built);
    EXPECT_EQ(CellText(built_->model, GetParam().s, GetParam().row), QString::fromUtf8(GetParam().cell));
}

// The natural notes from the "La" below the staff (index 0) to the "Do" above it (index 16), reference
// "Do" of position 9 on hole 4 blown. The two lowest have no hole on a Richter harmonica in C.
INSTANTIATE_TEST_SUITE_P(
    Naturals, RichterInC,
    testing::Values(CellCase{0, 1, "/0/0"}, CellCase{1, 1, "/0/0"}, CellCase{2, 1, "1/1/0"},
                    CellCase{3, 1, "1/2/0"}, CellCase{4, 1, "2/1/0"}, CellCase{5, 1, "2/2/1"},
                    CellCase{6, 1, "2/2/0"}, CellCase{7, 1, "3/2/1"}, CellCase{8, 1, "3/2/0"},
                    CellCase{9, 1, "4/1/0"}, CellCase{10, 1, "4/2/0"}, CellCase{11, 1, "5/1/0"},
                    CellCase{12, 1, "5/2/0"}, CellCase{13, 1, "6/1/0"}, CellCase{14, 1, "6/2/0"},
                    CellCase{15, 1, "7/2/0"}, CellCase{16, 1, "7/1/0"}),
    [](const testing::TestParamInfo<RichterInC::ParamType>& info) {
        return "Semitone" + CaseNumber(info.param.s) + "_Row" + CaseNumber(info.param.row);
    });

// Sharps and flats: the bends where a player finds them, the enharmonic spellings (B# on the blow C, Fb on
// the blow E) on the same holes as the naturals, and no hole for the notes the harmonica has not in that
// octave (Eb, F#, Bb of the upper octave: the bends of holes 8 to 10 sound an octave higher).
INSTANTIATE_TEST_SUITE_P(
    SharpsAndFlats, RichterInC,
    testing::Values(
        CellCase{0, 2, "/0/0"}, CellCase{0, 3, "/0/0"}, CellCase{1, 2, "1/1/0"}, CellCase{1, 3, "/0/0"},
        CellCase{2, 2, "1/2/1"}, CellCase{2, 3, "/0/0"}, CellCase{3, 2, "/0/0"}, CellCase{3, 3, "1/2/1"},
        CellCase{4, 2, "2/2/1"}, CellCase{4, 3, "/0/0"}, CellCase{5, 2, "2/2/1"}, CellCase{5, 3, "2/1/0"},
        CellCase{6, 2, "/0/0"}, CellCase{6, 3, "2/2/1"}, CellCase{7, 2, "3/2/1"}, CellCase{7, 3, "/0/0"},
        CellCase{8, 2, "4/1/0"}, CellCase{8, 3, "3/2/1"}, CellCase{9, 2, "4/2/1"}, CellCase{9, 3, "3/2/0"},
        CellCase{10, 2, "/0/0"}, CellCase{10, 3, "4/2/1"}, CellCase{11, 2, "5/2/0"}, CellCase{11, 3, "/0/0"},
        CellCase{12, 2, "/0/0"}, CellCase{12, 3, "5/1/0"}, CellCase{13, 2, "6/2/1"}, CellCase{13, 3, "/0/0"},
        CellCase{14, 2, "/0/0"}, CellCase{14, 3, "6/2/1"}, CellCase{15, 2, "7/1/0"}, CellCase{15, 3, "/0/0"},
        CellCase{16, 2, "/0/0"}, CellCase{16, 3, "7/2/0"}),
    [](const testing::TestParamInfo<RichterInC::ParamType>& info) {
        return "Semitone" + CaseNumber(info.param.s) + "_Row" + CaseNumber(info.param.row);
    });

TEST(WizardBuildModel, ReferenceListOfTheDoOnRichterInC) {
    FakePrompts prompts;
    const BuiltModel built = BuildDeliveredModel("Richter", "C", 9, "4 soufflé", prompts);
    EXPECT_EQ(built.state.referenceTexts, (QStringList{"1 soufflé", "4 soufflé", "7 soufflé", "10 soufflé"}));
    EXPECT_EQ(built.state.ReferenceChoices[1], (ReferenceChoice{4, 1, 0}));
}

TEST(WizardBuildModel, KeyOfGListsTheHolesOfG) {
    FakePrompts prompts;
    // The "Sol" of index 6 on a G harmonica: the holes that blow C on the harmonica in C.
    const BuiltModel built = BuildDeliveredModel("Richter", "G", 6, "4 soufflé", prompts);
    EXPECT_EQ(built.state.referenceTexts, (QStringList{"1 soufflé", "4 soufflé", "7 soufflé", "10 soufflé"}));
    // The "Do" of index 9 on the G harmonica is a draw note: 2 bent twice, 5 and 9.
    WizardState state = built.state;
    BuildReferenceList(state, 9);
    EXPECT_EQ(state.referenceTexts, (QStringList{"2 aspiré + tirer", "5 aspiré", "9 aspiré"}));
    EXPECT_EQ(CellText(built.model, 6, 1), "4/1/0");
    EXPECT_EQ(CellText(built.model, 12, 2), "7/2/0");
}

TEST(WizardBuildModel, ABentReferenceGivesTheModelOfAPlainOne) {
    FakePrompts prompts;
    const BuiltModel bent = BuildDeliveredModel("Richter", "C", 7, "3 aspiré + tirer", prompts);
    ASSERT_TRUE(bent.built);
    EXPECT_EQ(bent.state.referenceTexts, (QStringList{"3 aspiré + tirer", "6 aspiré", "10 aspiré"}));
    // The "La" of index 7 keeps the bend of its hole, as any bent cell: 1, not the depth 2 of the choice.
    EXPECT_EQ(CellText(bent.model, 7, 1), "3/2/1");
    const BuiltModel plain = BuildDeliveredModel("Richter", "C", 9, "4 soufflé", prompts);
    for (int s = 0; s < kModelShownNotes; ++s)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(CellText(bent.model, s, row), CellText(plain.model, s, row))
                << "note " << s << " row " << row;
}

TEST(WizardBuildModel, MissingFieldAsksForEveryFieldAndLeavesTheCells) {
    struct Case {
        const char* what;
        void (*clear)(WizardBoxes&);
    };
    const Case cases[] = {
        {"tuning", [](WizardBoxes& b) { b.cmbAccordage.clear(); }},
        {"key", [](WizardBoxes& b) { b.cmbTona.clear(); }},
        {"holes", [](WizardBoxes& b) { b.txtNbTrous.clear(); }},
        {"reference", [](WizardBoxes& b) { b.cmbNoteRefer.clear(); }},
        {"reference not listed", [](WizardBoxes& b) { b.cmbNoteRefer = QStringLiteral("5 soufflé"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePrompts prompts;
        BuiltModel built = BuildDeliveredModel("Richter", "C", 9, "4 soufflé", prompts);
        c.clear(built.boxes);
        ModelState model;
        model.ModelTable[kHolesField][1][9] = QStringLiteral("7");
        EXPECT_FALSE(BuildModel(model, built.state, built.boxes, prompts));
        EXPECT_EQ(prompts.Texts(), (std::vector<QString>{"Tous les champs doivent ètre remplis !"}));
        EXPECT_EQ(prompts.Asked().back().icon, PromptIcon::Error);
        EXPECT_EQ(CellText(model, 9, 1), "7//");
        EXPECT_EQ(CellText(model, 10, 1), "//");
    }
}

// A tuning of 25 holes where hole h blows the pitch class h (C from hole 13 on again).
WizardState ChromaticState(int R) {
    WizardState state;
    for (int hole = 1; hole <= kTuningHoleCount; ++hole)
        state.TuningTable.Set(hole, NoteS, static_cast<int16_t>((hole - 1) % 12 + 1));
    BuildReferenceList(state, R);
    return state;
}

TEST(WizardBuildModel, TheReferenceSetsTheOctaveAndOnlyTheHarmonicasHolesPlay) {
    // Hole h blows pitch class h, each hole a semitone above the one before: hole 13 blows the C an octave
    // above hole 1.
    WizardState state = ChromaticState(9);
    ASSERT_EQ(state.referenceTexts, (QStringList{"1 soufflé", "13 soufflé", "25 soufflé"}));
    WizardBoxes boxes;
    boxes.cmbAccordage = QStringLiteral("Chromatique");
    boxes.cmbTona = QStringLiteral("C");
    boxes.txtNbTrous = QStringLiteral("25");
    boxes.cmbNoteRefer = QStringLiteral("13 soufflé");
    ModelState model;
    FakePrompts prompts;
    ASSERT_TRUE(BuildModel(model, state, boxes, prompts));
    EXPECT_EQ(CellText(model, 9, 1), "13/1/0");
    EXPECT_EQ(CellText(model, 10, 3), "14/1/0");
    EXPECT_EQ(CellText(model, 16, 1), "25/1/0");
    EXPECT_EQ(CellText(model, 2, 1), "1/1/0");
    EXPECT_EQ(CellText(model, 1, 1), "/0/0");
    // The "Do" of index 9 on hole 1: the same harmonica an octave higher.
    boxes.cmbNoteRefer = QStringLiteral("1 soufflé");
    ASSERT_TRUE(BuildModel(model, state, boxes, prompts));
    EXPECT_EQ(CellText(model, 9, 1), "1/1/0");
    EXPECT_EQ(CellText(model, 16, 1), "13/1/0");
    EXPECT_EQ(CellText(model, 2, 1), "/0/0");
    // A harmonica of ten holes plays none above hole 10.
    boxes.txtNbTrous = QStringLiteral("10");
    ASSERT_TRUE(BuildModel(model, state, boxes, prompts));
    EXPECT_EQ(CellText(model, 14, 1), "10/1/0");
    EXPECT_EQ(CellText(model, 15, 1), "/0/0");
}

TEST(WizardBuildModel, LastListedChoiceOfTheSameTextIsTaken) {
    WizardState state;
    state.TuningTable.Set(2, NoteS, 1);
    state.TuningTable.Set(5, NoteA, 1);
    BuildReferenceList(state, 9);
    state.referenceTexts = {QStringLiteral("x"), QStringLiteral("x")};
    EXPECT_EQ(ChosenReference(state, QStringLiteral("x")), 1);
    EXPECT_EQ(ChosenReference(state, QStringLiteral("y")), -1);
}

} // namespace
