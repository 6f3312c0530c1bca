// The bar-line dialog's logic: what each option enables, the repeat count, and the code stored in field 10.
#include "app/editor_scope_of.h"
#include "edit_ops_fixture.h"

#include "core/score.h"
#include "editor/bar_line_choice.h"
#include "support/case_name.h"

#include <QFileInfo>

namespace {

QString Field(Application& app, int record, int field) {
    return ExtractNote(app.score, record, field, app.errors).ToText();
}

class BarLineTest : public EditOpsTest {
protected:
    void SetUp() override {
        EditOpsTest::SetUp();
        FillScore(app, 5);
    }
    // Opens the dialog on record `index` as the cursor leaves it.
    BarDialogState OpenOn(int index) {
        LayOutScoreView(CursorLayoutScopeOf(app));
        SelectNote(EditorScopeOf(app), index, true);
        return OpenBarDialogState(app.editor.NoteBuffer.BarLine);
    }
    void SetBarCode(int record, int code) {
        QStringList fields = app.score.Partition[record].split(QChar(0xA4));
        fields[10] = QString::number(code);
        app.score.Partition[record] = fields.join(QChar(0xA4));
    }
    FakeMainView& view = t.view;
};

TEST(BarLineCodes, TypePlusTenTimesTheRepeats) {
    EXPECT_EQ(BarLineCode(BarPhraseEnd, 2), 23);
    EXPECT_EQ(BarLineCode(BarPhraseEndAndStart, 10), 105);
    EXPECT_EQ(BarLineCode(BarSimple, 0), 1);
}

struct OptionCase {
    int option;
    int16_t type;
    bool countBox, scroll, repeatCheck, startRepeat;
    const char* picture;
};

class BarOptionTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(BarOptionTest, ClickSetsTheTypeThePictureAndTheEnabledControls) {
    BarDialogState state;
    state.RepeatTicked = true;
    state.Count = 4;
    ChooseBarOption(state, GetParam().option);
    EXPECT_EQ(state.Type, GetParam().type);
    EXPECT_EQ(state.Count, 0);
    EXPECT_EQ(state.CountBoxEnabled, GetParam().countBox);
    EXPECT_EQ(state.ScrollEnabled, GetParam().scroll);
    EXPECT_EQ(state.RepeatCheckEnabled, GetParam().repeatCheck);
    EXPECT_EQ(state.StartRepeatEnabled, GetParam().startRepeat);
    EXPECT_EQ(BarOptionPicture(GetParam().option), QString::fromUtf8(GetParam().picture));
    EXPECT_TRUE(
        QFileInfo::exists(BarPicturePath(QStringLiteral(BRIS_SOURCE_DIR "/data"), GetParam().option)));
}

INSTANTIATE_TEST_SUITE_P(
    Options, BarOptionTest,
    ::testing::Values(OptionCase{OptAutomatique, 0, false, false, false, false, "bNormale.bmp"},
                      OptionCase{OptNormale, 1, false, false, false, false, "bNormale.bmp"},
                      OptionCase{OptDébutRep, 2, false, false, false, true, "bDebutRep.bmp"},
                      OptionCase{OptFinRep, 3, false, false, true, false, "bFinRep.bmp"},
                      OptionCase{OptFinDébut, 5, false, true, true, false, "bFinDebut.bmp"}),
    [](const testing::TestParamInfo<BarOptionTest::ParamType>& info) {
        return "Option" + CaseNumber(info.param.option) + "_Type" + CaseNumber(info.param.type);
    });

TEST(BarOptions, FinDePhraseUnticksTheRepeats) {
    BarDialogState state;
    state.RepeatTicked = true;
    ChooseBarOption(state, OptFinRep);
    EXPECT_FALSE(state.RepeatTicked);
}

struct OpenCase {
    int16_t code;
    int option;
    bool countBox;
};

class BarOpenTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(BarOpenTest, TheOptionOfTheCodeIsChosen) {
    const BarDialogState state = OpenBarDialogState(GetParam().code);
    EXPECT_EQ(state.Option, GetParam().option);
    EXPECT_EQ(state.CountBoxEnabled, GetParam().countBox);
    EXPECT_TRUE(state.Before);
    if (GetParam().option == NoBarOption) {
        EXPECT_EQ(state.Type, 0);
        EXPECT_EQ(ChosenBarCode(state), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, BarOpenTest,
                         ::testing::Values(OpenCase{0, OptAutomatique, false}, OpenCase{1, OptNormale, false},
                                           OpenCase{2, OptDébutRep, false}, OpenCase{3, OptFinRep, true},
                                           OpenCase{4, NoBarOption, false}, OpenCase{5, NoBarOption, false},
                                           OpenCase{23, NoBarOption, false},
                                           OpenCase{-1, NoBarOption, false}),
                         [](const testing::TestParamInfo<BarOpenTest::ParamType>& info) {
                             return "Code" + CaseNumber(info.param.code);
                         });

TEST(BarRepeats, TheCountFollowsTheBoxAndTheScrollBarWhileTicked) {
    BarDialogState state = OpenBarDialogState(0);
    ChooseBarOption(state, OptFinRep);
    SetRepeatTicked(state, true);
    EXPECT_TRUE(state.CountBoxEnabled);
    EXPECT_TRUE(state.ScrollEnabled);
    EXPECT_EQ(state.Count, 1); // the box shows "1" when the dialog opens
    SetCountText(state, QStringLiteral("2"));
    EXPECT_EQ(state.ScrollValue, 2);
    EXPECT_EQ(ChosenBarCode(state), 23);
    SetCountScroll(state, 7);
    EXPECT_EQ(state.CountText, QStringLiteral("7"));
    EXPECT_EQ(ChosenBarCode(state), 73);
    SetCountText(state, QStringLiteral("abc")); // not a number: the count stays
    EXPECT_EQ(state.Count, 7);
    SetCountText(state, QStringLiteral("40")); // past the range: ten repeats at most
    EXPECT_EQ(ChosenBarCode(state), 103);
    SetRepeatTicked(state, false);
    EXPECT_FALSE(state.CountBoxEnabled);
    EXPECT_EQ(ChosenBarCode(state), 3);
}

TEST(BarRepeats, DébutDePhraseWithDébutDeRepriseIsFour) {
    BarDialogState state;
    ChooseBarOption(state, OptDébutRep);
    state.StartRepeatTicked = true;
    EXPECT_EQ(ChosenBarCode(state), 4);
    // Ticked, then another option: only a start of phrase turns into a start of repeat.
    ChooseBarOption(state, OptNormale);
    EXPECT_EQ(ChosenBarCode(state), 1);
}

TEST_F(BarLineTest, AvantOnTheFirstEventWritesOneIntoTheSignature) {
    BarDialogState state = OpenOn(2);
    ChooseBarOption(state, OptNormale);
    PlaceBarLine(EditorScopeOf(app), state);
    EXPECT_EQ(Field(app, 1, 10), QStringLiteral("1"));
    EXPECT_EQ(Field(app, 1, 1), QStringLiteral("4"));
    EXPECT_EQ(Field(app, 2, 10), QStringLiteral("0"));
    EXPECT_EQ(app.score.CurrentNote, 2);
}

TEST_F(BarLineTest, FinDePhraseWithTwoRepeatsWritesTwentyThreeOnTheRecordBefore) {
    BarDialogState state = OpenOn(4);
    ChooseBarOption(state, OptFinRep);
    SetRepeatTicked(state, true);
    SetCountText(state, QStringLiteral("2"));
    PlaceBarLine(EditorScopeOf(app), state);
    EXPECT_EQ(Field(app, 3, 10), QStringLiteral("23"));
    EXPECT_EQ(Field(app, 4, 10), QStringLiteral("0"));
    EXPECT_EQ(app.score.CurrentNote, 4);
    EXPECT_EQ(app.editor.NoteBuffer.Holes, QStringLiteral("3")); // the buffer holds the selected note again
    EXPECT_TRUE(app.core.Dirty);
}

TEST_F(BarLineTest, DébutDeRepriseAprèsWritesFourOnTheSelectedNote) {
    BarDialogState state = OpenOn(5);
    ChooseBarOption(state, OptDébutRep);
    state.StartRepeatTicked = true;
    state.Before = false;
    PlaceBarLine(EditorScopeOf(app), state);
    EXPECT_EQ(Field(app, 5, 10), QStringLiteral("4"));
    EXPECT_EQ(Field(app, 5, 2), QStringLiteral("4"));
}

TEST_F(BarLineTest, OpeningOnTwentyThreeAndValidatingRemovesTheBar) {
    SetBarCode(3, 23);
    const BarDialogState state = OpenOn(3);
    EXPECT_EQ(state.Option, NoBarOption);
    BarDialogState after = state;
    after.Before = false;
    PlaceBarLine(EditorScopeOf(app), after);
    EXPECT_EQ(Field(app, 3, 10), QStringLiteral("0"));
}

TEST_F(BarLineTest, OpeningOnThreeAndValidatingAtOnceKeepsThree) {
    SetBarCode(4, 3);
    BarDialogState state = OpenOn(4);
    state.Before = false;
    PlaceBarLine(EditorScopeOf(app), state);
    EXPECT_EQ(Field(app, 4, 10), QStringLiteral("3"));
}

TEST_F(BarLineTest, AprèsOnTheLastEventPutsTheCodeOnIt) {
    BarDialogState state = OpenOn(6);
    ChooseBarOption(state, OptFinDébut);
    SetRepeatTicked(state, true);
    SetCountScroll(state, 3);
    state.Before = false;
    PlaceBarLine(EditorScopeOf(app), state);
    EXPECT_EQ(Field(app, 6, 10), QStringLiteral("35"));
    EXPECT_TRUE(app.score.Partition[7].isEmpty());
}

TEST_F(BarLineTest, AvantOnTheSignatureLeavesThePropertiesAlone) {
    BarDialogState state = OpenOn(1);
    ChooseBarOption(state, OptNormale);
    PlaceBarLine(EditorScopeOf(app), state);
    EXPECT_EQ(app.score.Partition[0], kDefaultPropertiesRecord);
}

} // namespace
