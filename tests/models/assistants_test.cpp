// TabFromNote, NoteFromTab and the completion of the model, on small models written cell by cell.
#include "app/models_scope_of.h"
#include "model_fixture.h"
#include "models/assistants.h"
#include "support/case_name.h"
#include "support/test_app.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// No sharp and no flat at the key.
const std::array<bool, 8> kNoAccidentals{};
const KeySignature kCMajor{kNoAccidentals, kNoAccidentals};

struct RowCase {
    int accidental, row;
};
class AccidentalRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(AccidentalRowTest, RowOfAccidental) {
    EXPECT_EQ(ModelRowOfAccidental(GetParam().accidental), GetParam().row);
    // TabFromNote reads that row: position 10 is note index 8.
    ModelState model;
    SetCell(model, 8, GetParam().row, QStringLiteral("row") + QString::number(GetParam().row),
            QStringLiteral("1"));
    TabFromNote(model, 10, GetParam().accidental);
    EXPECT_EQ(model.AutoTabHoles, QStringLiteral("row") + QString::number(GetParam().row));
}

INSTANTIATE_TEST_SUITE_P(Rows, AccidentalRowTest,
                         ::testing::Values(RowCase{0, 1}, RowCase{1, 2}, RowCase{2, 3}, RowCase{3, 1}),
                         [](const testing::TestParamInfo<AccidentalRowTest::ParamType>& info) {
                             return "Accidental" + CaseNumber(info.param.accidental);
                         });

struct TabCase {
    QString name;
    QString holes, breath, bend;
    QString wantHoles;
    int wantBreath, wantBend;
};
class TabFromNoteTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabFromNoteTest, AnswersFromTheCell) {
    const TabCase& c = GetParam();
    ModelState model;
    model.AutoTabBreath = 9;
    model.AutoTabBend = 9;
    SetCell(model, 9, 1, c.holes, c.breath, c.bend); // position 9, "Do"
    TabFromNote(model, 9, 0);
    EXPECT_EQ(model.AutoTabHoles, c.wantHoles);
    EXPECT_EQ(model.AutoTabBreath, c.wantBreath);
    EXPECT_EQ(model.AutoTabBend, c.wantBend);
}

INSTANTIATE_TEST_SUITE_P(Cells, TabFromNoteTest,
                         ::testing::Values(TabCase{"Empty", "", "2", "1", "", 0, 0},
                                           TabCase{"Blow", "4", "1", "", "4", 1, 0},
                                           TabCase{"DrawBent", "3", "2", "1", "3", 2, 1},
                                           TabCase{"BendZero", "3", "2", "0", "3", 2, 0},
                                           TabCase{"EmptyBreath", "6", "", "", "6", 0, 0},
                                           TabCase{"Chord", "3-4", "1", "", "3-4", 1, 0}),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST(TabFromNote, PositionOneHasACell) {
    ModelState model;
    SetCell(model, 17, 1, QStringLiteral("10"), QStringLiteral("1"));
    TabFromNote(model, 1, 0);
    EXPECT_EQ(model.AutoTabHoles, QStringLiteral("10"));
    EXPECT_EQ(model.AutoTabBreath, 1);
}

// A position with no cell (note indexes 0..20 are positions 18 down to -2) gives no hole, whatever the
// lookup before it found.
class TabOutsideTheTableTest : public ::testing::TestWithParam<int> {};

TEST_P(TabOutsideTheTableTest, GivesNoHoleInsteadOfThePreviousOne) {
    ModelState model;
    SetCell(model, 17, 1, QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1"));
    TabFromNote(model, 1, 0);
    ASSERT_EQ(model.AutoTabHoles, QStringLiteral("10"));
    TabFromNote(model, GetParam(), 0);
    EXPECT_EQ(model.AutoTabHoles, QString());
    EXPECT_EQ(model.AutoTabBreath, 0);
    EXPECT_EQ(model.AutoTabBend, 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, TabOutsideTheTableTest, ::testing::Values(19, 25, -3, -5),
                         [](const auto& info) {
                             return std::string(info.param < 0 ? "PositionMinus" : "Position") +
                                    std::to_string(std::abs(info.param));
                         });

TEST(NoteFromTab, EmptyModelFindsNothing) {
    ModelState model;
    NoteFromTab(model, QStringLiteral("4"), 1, false, kCMajor);
    EXPECT_EQ(model.AutoNotePosition, -1);
    EXPECT_EQ(model.AutoNoteBreath, 0);
    EXPECT_EQ(model.AutoNoteAccidental, -1);
}

struct FromTabCase {
    QString name;
    QString holes;
    int breath;
    int position, wantBreath, accidental;
};
class NoteFromTabTest : public ::testing::TestWithParam<FromTabCase> {
protected:
    static ModelState Model() {
        ModelState model;
        SetCell(model, 9, 1, QStringLiteral("4"), QStringLiteral("1"));  // Do natural
        SetCell(model, 8, 2, QStringLiteral("4"), QStringLiteral("1"));  // Si sharp: lower, but not natural
        SetCell(model, 10, 1, QStringLiteral("4"), QStringLiteral("2")); // Re natural
        SetCell(model, 12, 3, QStringLiteral("5"), QStringLiteral("2")); // Fa flat
        SetCell(model, 12, 2, QStringLiteral("5"), QStringLiteral("2")); // Fa sharp: before the flat
        SetCell(model, 14, 1, QStringLiteral("6"), QString());           // breath not given
        SetCell(model, 15, 1, QStringLiteral("3-4"), QStringLiteral("1"));
        SetCell(model, 16, 1, QStringLiteral("7"), QStringLiteral("1"));
        SetCell(model, 17, 1, QStringLiteral("8"), QStringLiteral("1")); // index 17 is never searched
        return model;
    }
};

TEST_P(NoteFromTabTest, NaturalThenLowestNoteThenSharpBeforeFlat) {
    const FromTabCase& c = GetParam();
    ModelState model = Model();
    NoteFromTab(model, c.holes, c.breath, false, kCMajor);
    EXPECT_EQ(model.AutoNotePosition, c.position);
    EXPECT_EQ(model.AutoNoteBreath, c.wantBreath);
    EXPECT_EQ(model.AutoNoteAccidental, c.accidental);
}

INSTANTIATE_TEST_SUITE_P(TieBreaks, NoteFromTabTest,
                         ::testing::Values(FromTabCase{"NaturalBeforeALowerSharp", "4", 1, 9, 1, 0},
                                           FromTabCase{"BreathMustMatch", "4", 2, 8, 2, 0},
                                           FromTabCase{"SharpBeforeFlat", "5", 2, 6, 2, 1},
                                           FromTabCase{"EmptyBreathMatchesAny", "6", 2, 4, 0, 0},
                                           FromTabCase{"SeveralHoles", "3-4", 1, 3, 1, 0},
                                           FromTabCase{"HolesCompareWhole", "3", 1, -1, 0, -1},
                                           FromTabCase{"TopShownNote", "7", 1, 2, 1, 0},
                                           FromTabCase{"Index17NotSearched", "8", 1, -1, 0, -1}),
                         [](const auto& info) { return info.param.name.toStdString(); });

class CompletionTest : public ::testing::Test {
protected:
    CompletionTest() {
        t.app.model.ModelBuildOn = true;
        t.app.score.Partition[0] = kDefaultPropertiesRecord;
        t.app.score.Partition[1] = kDefaultSignatureRecord;
    }
    ModelState& Model() { return t.app.model; }
    QString Holes(int note, int row) { return Model().ModelTable[kHolesField][row][note]; }
    QString Breath(int note, int row) { return Model().ModelTable[kBreathField][row][note]; }
    QString Bend(int note, int row) { return Model().ModelTable[kBendField][row][note]; }
    void Buffer(int position, const QString& holes, int breath, int accidental = 0, int effect = 0) {
        NoteBufferRecord& b = t.app.editor.NoteBuffer;
        b.Position = position;
        b.Holes = holes;
        b.Breath = breath;
        b.Accidental = accidental;
        b.Effect = effect;
    }
    TestApp t;
};

TEST_F(CompletionTest, FillsAnEmptyCellAndNeverOverwrites) {
    t.app.score.CurrentNote = 2;
    Buffer(10, QStringLiteral("3"), 2);
    CompleteModel(NoteAssistScopeOf(t.app), -1);
    EXPECT_EQ(Holes(8, 1), QStringLiteral("3"));
    EXPECT_EQ(Breath(8, 1), QStringLiteral("2"));
    Buffer(10, QStringLiteral("9"), 1);
    CompleteModel(NoteAssistScopeOf(t.app), -1);
    EXPECT_EQ(Holes(8, 1), QStringLiteral("3"));
    EXPECT_EQ(Breath(8, 1), QStringLiteral("2"));
}

TEST_F(CompletionTest, NothingWhenSwitchedOffOrWithoutHoles) {
    Buffer(10, QString(), 2);
    CompleteModel(NoteAssistScopeOf(t.app), -1);
    Model().ModelBuildOn = false;
    Buffer(10, QStringLiteral("3"), 2);
    CompleteModel(NoteAssistScopeOf(t.app), -1);
    EXPECT_EQ(Model().ModelTable, ModelCells{});
}

struct SignCase {
    QString name;
    int accidental;
    bool keySharp, keyFlat; // in force at the record before, as the layout recorded it
    int row;
};
class CompletionRowTest : public CompletionTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(CompletionRowTest, RowFromTheSignOrWhatTheKeyAndBarImpose) {
    const SignCase& c = GetParam();
    t.app.score.CurrentNote = 5;
    // Position 6 is F: first sharp, sixth flat.
    t.app.layout.SharpInEffect[4][KeyLetterIndex(6, 1)] = c.keySharp;
    t.app.layout.FlatInEffect[4][KeyLetterIndex(6, 2)] = c.keyFlat;
    Buffer(6, QStringLiteral("5"), 2, c.accidental);
    CompleteModel(NoteAssistScopeOf(t.app), -1);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(Holes(12, row), row == c.row ? QStringLiteral("5") : QString()) << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Signs, CompletionRowTest,
                         ::testing::Values(SignCase{"Plain", 0, false, false, 1},
                                           SignCase{"KeySharp", 0, true, false, 2},
                                           SignCase{"KeyFlat", 0, false, true, 3},
                                           SignCase{"FlatWinsOverSharp", 0, true, true, 3},
                                           SignCase{"OwnSignWins", 1, false, true, 2},
                                           SignCase{"NaturalIsRowOne", 3, true, false, 1}),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST_F(CompletionTest, AfterABarLineOnlyTheKeyCountsForTheNoteBeingEntered) {
    t.app.score.KeyFlats[1] = true; // B flat
    t.app.score.CurrentNote = 4;
    // Record 3 held an F sharp in its bar, and a bar line follows it.
    t.app.layout.SharpInEffect[3][KeyLetterIndex(6, 1)] = true;
    t.app.layout.BarPlace[4].X = 3000;
    Buffer(6, QStringLiteral("5"), 2);
    CompleteModel(NoteAssistScopeOf(t.app), -1);
    EXPECT_EQ(Holes(12, 1), QStringLiteral("5"));
    Buffer(10, QStringLiteral("3"), 2);
    CompleteModel(NoteAssistScopeOf(t.app), -1);
    EXPECT_EQ(Holes(8, 3), QStringLiteral("3"));
}

TEST_F(CompletionTest, BendFillsTheBendCellWahWahLeavesIt) {
    t.app.score.CurrentNote = 2;
    Buffer(10, QStringLiteral("3"), 2, 0, 1);
    CompleteModel(NoteAssistScopeOf(t.app), -1);
    EXPECT_EQ(Bend(8, 1), QStringLiteral("1"));
    Model().ModelTable[kBendField][1][9] = QStringLiteral("x");
    Buffer(9, QStringLiteral("4"), 1, 0, 2);
    CompleteModel(NoteAssistScopeOf(t.app), -1);
    EXPECT_EQ(Holes(9, 1), QStringLiteral("4"));
    EXPECT_EQ(Bend(9, 1), QStringLiteral("x"));
}

TEST_F(CompletionTest, RecordsAreReadFromTheScore) {
    t.app.score.Partition[2] = EventRecord(8, QStringLiteral("6"), 1, 2, 1);
    CompleteModel(NoteAssistScopeOf(t.app), 2);
    EXPECT_EQ(Holes(10, 3), QStringLiteral("6"));
    EXPECT_EQ(Breath(10, 3), QStringLiteral("1"));
    EXPECT_EQ(Bend(10, 3), QStringLiteral("1"));
}

TEST_F(CompletionTest, FromScoreWithAKeyOfOneFlatFillsTheFlatRowFirstNoteWins) {
    // One flat (B): position 10 is B.
    t.app.score.Partition[1] = QStringLiteral("10¤4¤4¤2000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤");
    t.app.score.KeyFlats[1] = true;
    t.app.score.Partition[2] = EventRecord(10, QStringLiteral("3"), 2);
    t.app.score.Partition[3] = EventRecord(10, QStringLiteral("9"), 1);
    t.app.score.Partition[4] = EventRecord(9, QStringLiteral("4"), 1);
    CompleteModelFromScore(ModelCompletionScopeOf(t.app));
    EXPECT_EQ(Holes(8, 3), QStringLiteral("3"));
    EXPECT_EQ(Breath(8, 3), QStringLiteral("2"));
    EXPECT_EQ(Holes(8, 1), QString());
    EXPECT_EQ(Holes(9, 1), QStringLiteral("4"));
    // The score view's own layout is not touched.
    EXPECT_FALSE(t.app.layout.FlatInEffect[2][1]);
}

TEST_F(CompletionTest, FromScoreWithABarSharpLetsTheNextBarBeNatural) {
    t.app.score.Partition[2] = EventRecord(6, QStringLiteral("5"), 2, 1, 0, 1); // F sharp, bar line after
    t.app.score.Partition[3] = EventRecord(6, QStringLiteral("7"), 1);          // F in the next bar
    CompleteModelFromScore(ModelCompletionScopeOf(t.app));
    EXPECT_EQ(Holes(12, 2), QStringLiteral("5"));
    EXPECT_EQ(Holes(12, 1), QStringLiteral("7"));
}

TEST_F(CompletionTest, FromScoreCarriesASharpWithinTheBar) {
    t.app.score.Partition[2] = EventRecord(6, QStringLiteral("5"), 2, 1);
    t.app.score.Partition[3] = EventRecord(6, QStringLiteral("7"), 1); // same bar: still F sharp
    t.app.score.Partition[4] = EventRecord(6, QStringLiteral("8"), 1, 3);
    CompleteModelFromScore(ModelCompletionScopeOf(t.app));
    EXPECT_EQ(Holes(12, 2), QStringLiteral("5"));
    EXPECT_EQ(Holes(12, 1), QStringLiteral("8"));
}

TEST_F(CompletionTest, FromScoreSwitchedOffChangesNothing) {
    Model().ModelBuildOn = false;
    t.app.score.Partition[2] = EventRecord(6, QStringLiteral("5"), 2);
    CompleteModelFromScore(ModelCompletionScopeOf(t.app));
    EXPECT_EQ(Model().ModelTable, ModelCells{});
}

class AssistNoteTest : public CompletionTest {
protected:
    void Commit(bool advance = false) {
        AssistNote(NoteAssistScopeOf(t.app), advance, t.app.score.CurrentNote);
    }
};

TEST_F(AssistNoteTest, AutoTabFillsHolesBreathAndBendButNotTheSign) {
    Model().AutoTabOn = true;
    SetCell(Model(), 8, 1, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"));
    t.app.score.CurrentNote = 2;
    Buffer(10, QString(), 0, 0, 0);
    Commit();
    const NoteBufferRecord& b = t.app.editor.NoteBuffer;
    EXPECT_EQ(b.Holes, QStringLiteral("3"));
    EXPECT_EQ(b.Breath, 2);
    EXPECT_EQ(b.Effect, 1);
    EXPECT_EQ(b.Accidental, 0);
}

TEST_F(AssistNoteTest, AutoTabOfANoteOutsideTheModelLeavesItWithoutHoles) {
    Model().AutoTabOn = true;
    SetCell(Model(), 8, 1, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1"));
    t.app.score.CurrentNote = 2;
    Buffer(10, QString(), 0, 0, 0);
    Commit();
    ASSERT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("3"));
    Buffer(19, QString(), 0, 0, 0);
    Commit();
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QString());
    EXPECT_EQ(t.app.editor.NoteBuffer.Breath, 0);
    EXPECT_EQ(t.app.editor.NoteBuffer.Effect, 0);
}

TEST_F(AssistNoteTest, AutoTabWithHolesAlreadyTypedDoesNotAsk) {
    Model().AutoTabOn = true;
    SetCell(Model(), 8, 1, QStringLiteral("3"), QStringLiteral("2"));
    Buffer(10, QStringLiteral("9"), 1);
    Commit();
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("9"));
    EXPECT_EQ(t.app.editor.NoteBuffer.Breath, 1);
}

TEST_F(AssistNoteTest, AutoTabWithAKeySharpAsksTheSharpRow) {
    Model().AutoTabOn = true;
    t.app.score.KeySharps[1] = true; // F sharp
    SetCell(Model(), 12, 2, QStringLiteral("5"), QStringLiteral("2"));
    SetCell(Model(), 12, 1, QStringLiteral("bad"), QStringLiteral("1"));
    t.app.score.CurrentNote = 2;
    Buffer(6, QString(), 0);
    Commit();
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("5"));
    EXPECT_EQ(t.app.editor.NoteBuffer.Accidental, 0);
}

struct LookBackCase {
    QString name;
    int barAfter3; // BarPlace x of the bar line after record 3
    QString want;
};
class LookBackTest : public AssistNoteTest, public ::testing::WithParamInterface<LookBackCase> {};

TEST_P(LookBackTest, EarlierSignAtThePositionWithinTheBar) {
    Model().AutoTabOn = true;
    SetCell(Model(), 8, 1, QStringLiteral("natural"), QStringLiteral("1"));
    SetCell(Model(), 8, 3, QStringLiteral("flat"), QStringLiteral("2"));
    SetCell(Model(), 8, 2, QStringLiteral("sharp"), QStringLiteral("2"));
    t.app.score.Partition[2] = EventRecord(10, QStringLiteral("3"), 2, 1); // sharp, further back
    t.app.score.Partition[3] = EventRecord(10, QStringLiteral("3"), 2, 2); // flat: the nearest
    t.app.score.Partition[4] = EventRecord(11, QStringLiteral("3"), 2, 1); // another position
    t.app.layout.BarPlace[4].X = GetParam().barAfter3;
    t.app.score.CurrentNote = 5;
    Buffer(10, QString(), 0);
    Commit();
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, GetParam().want);
    EXPECT_EQ(t.app.editor.NoteBuffer.Accidental, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LookBackTest,
                         ::testing::Values(LookBackCase{"NearestSignWins", 0, "flat"},
                                           LookBackCase{"StopsAtTheBarLine", 1200, "natural"}),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST_F(AssistNoteTest, LookBackNaturalOverridesTheKey) {
    Model().AutoTabOn = true;
    t.app.score.KeyFlats[1] = true; // B flat
    SetCell(Model(), 8, 1, QStringLiteral("natural"), QStringLiteral("1"));
    SetCell(Model(), 8, 3, QStringLiteral("flat"), QStringLiteral("2"));
    t.app.score.Partition[2] = EventRecord(10, QStringLiteral("3"), 2, 3);
    t.app.score.CurrentNote = 3;
    Buffer(10, QString(), 0);
    Commit();
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("natural"));
}

struct AutoNoteCase {
    QString name;
    int userAccidental;
    int modelRow; // the row of the cell answering hole 4 draw
    int wantAccidental;
};
class AutoNoteTest : public AssistNoteTest, public ::testing::WithParamInterface<AutoNoteCase> {};

TEST_P(AutoNoteTest, PositionBreathAndSignFromTheModel) {
    Model().AutoNoteOn = true;
    SetCell(Model(), 10, GetParam().modelRow, QStringLiteral("4"), QStringLiteral("2"));
    Buffer(3, QStringLiteral("4"), 2, GetParam().userAccidental);
    Commit();
    const NoteBufferRecord& b = t.app.editor.NoteBuffer;
    EXPECT_EQ(b.Position, 8);
    EXPECT_EQ(b.Breath, 2);
    EXPECT_EQ(b.Accidental, GetParam().wantAccidental);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoNoteTest,
                         ::testing::Values(AutoNoteCase{"NaturalSurvivesNoAccidental", 3, 1, 3},
                                           AutoNoteCase{"SharpReplacesNatural", 3, 2, 1},
                                           AutoNoteCase{"FlatReplacesSharp", 1, 3, 2},
                                           AutoNoteCase{"NoneWhenModelSaysNone", 1, 1, 0}),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST_F(AssistNoteTest, AutoNoteWithoutBreathOrMatchKeepsTheNote) {
    Model().AutoNoteOn = true;
    SetCell(Model(), 10, 1, QStringLiteral("4"), QStringLiteral("2"));
    Buffer(3, QStringLiteral("4"), 0, 1);
    Commit();
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, 3);
    Buffer(3, QStringLiteral("5"), 2, 1);
    Commit();
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, 3);
    EXPECT_EQ(t.app.editor.NoteBuffer.Accidental, 1);
    EXPECT_EQ(Model().AutoNotePosition, -1);
}

TEST_F(AssistNoteTest, AutoNoteTakesTheBendOfTheNoteAndTheKeyOfTheScore) {
    Model().AutoNoteOn = true;
    SetCell(Model(), 10, 1, QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("0")); // D
    SetCell(Model(), 9, 2, QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1"));  // C sharp
    SetCell(Model(), 10, 3, QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1")); // D flat
    Buffer(3, QStringLiteral("4"), 2, 0, 1);
    Commit();
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, 9);
    EXPECT_EQ(t.app.editor.NoteBuffer.Accidental, 1);
    // Five flats: D flat is the key's spelling, and the key's flat is not written again on the note.
    for (int k = 1; k <= 5; ++k)
        t.app.score.KeyFlats[k] = true;
    Buffer(3, QStringLiteral("4"), 2, 0, 1);
    Commit();
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, 8);
    EXPECT_EQ(t.app.editor.NoteBuffer.Accidental, 0);
    // Not bent, the D, with the natural sign the key now calls for.
    Buffer(3, QStringLiteral("4"), 2, 0, 2);
    Commit();
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, 8);
    EXPECT_EQ(t.app.editor.NoteBuffer.Accidental, 3);
}

TEST_F(AssistNoteTest, CompletionOnlyWhenAdvancingAndBeforeAutoTab) {
    Model().AutoTabOn = true;
    t.app.score.CurrentNote = 2;
    Buffer(10, QStringLiteral("3"), 2);
    Commit(false);
    EXPECT_EQ(Holes(8, 1), QString());
    Commit(true);
    EXPECT_EQ(Holes(8, 1), QStringLiteral("3"));
}

} // namespace
