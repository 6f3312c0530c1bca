// Keys released in the note edit box: their effect on the buffer, the record under the cursor and the hint.
#include "app/editor_scope_of.h"
#include "entry_fixture.h"

#include "app/initialise.h"
#include "editor/note_commands.h"
#include "editor/note_entry.h"
#include "platform/key_codes.h"
#include "support/case_name.h"

namespace {

struct ArrowCase {
    int position;
    int key;
    int expected;
};

class ArrowTest : public EntryTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTest, MovesTheNoteWithinTheStaffAndClearsItsTablature) {
    const ArrowCase c = GetParam();
    SetEvents({Record({"2", QString::number(c.position), "4", "2", "0", "Faux", "Faux", "Faux", "", "1", "0",
                       "", "Faux"})});
    Select(2);
    Keys({c.key});
    EXPECT_EQ(Partition(2), Note(c.expected, QString(), 0)) << "position " << c.position;
    EXPECT_EQ(Buffer().Position, c.expected);
    EXPECT_EQ(Redraws(), 0);
    EXPECT_EQ(HintShown(), HintText(3));
}

INSTANTIATE_TEST_SUITE_P(Positions, ArrowTest,
                         ::testing::Values(ArrowCase{10, kKeyUp, 9}, ArrowCase{2, kKeyUp, 1},
                                           ArrowCase{1, kKeyUp, 1}, ArrowCase{10, kKeyDown, 11},
                                           ArrowCase{17, kKeyDown, 18}, ArrowCase{18, kKeyDown, 18}),
                         [](const testing::TestParamInfo<ArrowTest::ParamType>& info) {
                             return "Position" + CaseNumber(info.param.position) + "_Key" +
                                    CaseNumber(info.param.key);
                         });

TEST_F(EntryTest, ArrowsKeepAnEffectOtherThanTheBend) {
    SetEvents({Record({"2", "10", "4", "1", "0", "Faux", "Faux", "Faux", "", "2", "0", "", "Faux"})});
    Select(2);
    Keys({kKeyDown});
    EXPECT_EQ(Fields(Partition(2))[9], "2");
}

TEST_F(EntryTest, ArrowsCommitWithoutRedrawWhateverTheSetting) {
    t.app.display.RepaintOnChange = 1;
    SetEvents({Note(10, "4", 1)});
    Select(2);
    Keys({kKeyUp, kKeyDown});
    EXPECT_EQ(RedrawsBesidesSelections(), 0);
    EXPECT_EQ(Partition(2), Note(10, QString(), 0));
}

struct DigitCase {
    std::vector<int> keys;
    QString holes;
};

class HoleDigitTest : public EntryTest, public ::testing::WithParamInterface<DigitCase> {};

TEST_P(HoleDigitTest, KeypadDigitsTakeOneOrTwoDigits) {
    SetEvents({Note(10, QString(), 0)});
    Select(2);
    for (const int key : GetParam().keys)
        Keys({key});
    EXPECT_EQ(Fields(Partition(2))[2], GetParam().holes);
    EXPECT_EQ(Buffer().Holes, GetParam().holes);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, HoleDigitTest,
    ::testing::Values(DigitCase{{kKeyNumpad0 + 4}, "4"}, DigitCase{{kKeyNumpad0 + 1, kKeyNumpad0}, "10"},
                      DigitCase{{kKeyNumpad0 + 1, kKeyNumpad0, kKeyNumpad0 + 2}, ""},
                      DigitCase{{kKeyNumpad0 + 1, kKeyNumpad0, kKeyNumpad0 + 2, kKeyNumpad0 + 3}, "3"},
                      DigitCase{{kKeyNumpad9, kKeyNumpad9}, "99"},
                      // The main keyboard's digits are no holes.
                      DigitCase{{kKey0 + 4}, ""}, DigitCase{{kKeyNumpad0 + 4, kKey0 + 5}, "4"}),
    [](const testing::TestParamInfo<HoleDigitTest::ParamType>& info) {
        return CaseName("Keys", info.index) + "_Holes" +
               (info.param.holes.isEmpty() ? std::string("None") : CaseText(info.param.holes));
    });

TEST_F(EntryTest, ADigitOnSeveralHolesEmptiesThem) {
    SetEvents({Note(10, "3-4", 1)});
    Select(2);
    Keys({kKeyNumpad0 + 5});
    EXPECT_EQ(Fields(Partition(2))[2], "");
    EXPECT_EQ(HintShown(), HintText(4));
}

TEST_F(EntryTest, SpaceCyclesTheBreathAndAsksForTheCommit) {
    SetEvents({Note(10, "4", 0)});
    Select(2);
    const int expected[] = {1, 2, 0, 1};
    for (const int breath : expected) {
        Keys({kKeySpace});
        EXPECT_EQ(Fields(Partition(2))[3], QString::number(breath));
    }
    EXPECT_EQ(HintShown(), HintText(5));
    EXPECT_TRUE(t.app.core.Dirty);
}

struct SettingCase {
    int16_t repaint;
    bool commits;
    int redraws;
};

class CommonCommitTest : public EntryTest, public ::testing::WithParamInterface<SettingCase> {};

// F2 released after the menu's "Blanche": the common commit writes the half note as the setting says.
TEST_P(CommonCommitTest, AnyOtherKeyCommitsAsTheSettingSays) {
    t.app.display.RepaintOnChange = GetParam().repaint;
    SetEvents({Note(10, "4", 1)});
    Select(2);
    SetDuration(NoteBufferScopeOf(t.app), 1);
    EXPECT_EQ(Partition(2), Note(10, "4", 1)) << "the menu command alone changes the edit box only";
    Keys({FunctionKey(2)});
    EXPECT_EQ(Partition(2), GetParam().commits ? Note(10, "4", 1, 1) : Note(10, "4", 1));
    EXPECT_EQ(RedrawsBesidesSelections(), GetParam().redraws);
}

INSTANTIATE_TEST_SUITE_P(RepaintOnChange, CommonCommitTest,
                         ::testing::Values(SettingCase{0, true, 0}, SettingCase{1, true, 1},
                                           SettingCase{2, false, 0}),
                         [](const testing::TestParamInfo<CommonCommitTest::ParamType>& info) {
                             return "Repaint" + CaseNumber(info.param.repaint);
                         });

TEST_F(EntryTest, EveryKeyEndsWithTheScrollAndTheEditBox) {
    SetEvents({Note(10, "4", 1), Note(9, "4", 2)});
    const int keys[] = {kKeyUp,     kKeyDown, kKeySpace, kKeyRight,   kKeyLeft,       kKeyReturn,
                        kKeyDelete, kKeyBack, kKeyShift, kKeyNumpad0, FunctionKey(3), kKeyA};
    // The view scrolled below the score: each scroll to the cursor's line shows on the score view.
    t.app.display.FirstVisibleLine = 5;
    for (const int key : keys) {
        Select(2);
        Keys({key});
        ASSERT_GE(cursor.calls.size(), 2) << "key " << key;
        EXPECT_EQ(cursor.calls.mid(cursor.calls.size() - 2), QStringList({"scroll 1", "paint"}))
            << "key " << key;
    }
}

TEST_F(EntryTest, EnterCommitsAndOpensASlotAfterTheLastEvent) {
    SetEvents({Note(8, "4", 1)});
    Select(2);
    Keys({kKeyNumpad0 + 5, kKeyReturn});
    EXPECT_EQ(Partition(2), Note(8, "45", 1));
    EXPECT_EQ(CurrentNote(), 3);
    EXPECT_TRUE(Partition(3).isEmpty());
    EXPECT_FALSE(cursor.calls.filter("scroll max").isEmpty()) << "the new slot is laid out";
    EXPECT_EQ(Buffer().Kind, 2);
    EXPECT_EQ(Buffer().Position, 8);
    EXPECT_EQ(Buffer().Holes, "");
    EXPECT_EQ(Buffer().Breath, 0);
}

TEST_F(EntryTest, EnterOnAnEarlierEventMovesOnToTheNextOne) {
    SetEvents({Note(8, "4", 1), Note(9, "5", 2)});
    Select(2);
    Keys({kKeyReturn});
    EXPECT_EQ(CurrentNote(), 3);
    // The next record is laid out as the score stands: no slot opened after it.
    EXPECT_EQ(t.app.layout.LastEvent, 3) << "no slot laid out";
    EXPECT_EQ(Buffer().Holes, "5");
    EXPECT_EQ(Partition(3), Note(9, "5", 2));
}

// The Right arrow redraws before its advance only after a change the commit has not reloaded since.
TEST_F(EntryTest, RightArrowRedrawsBeforeTheAdvanceOnlyAfterAChange) {
    SetEvents({Note(8, "4", 1), Note(9, "5", 2)});
    Select(2);
    Keys({kKeyRight});
    EXPECT_EQ(view.CursorSteps().indexOf("RedrawScore"), view.CursorSteps().indexOf("SelectNote 3 shown") + 1)
        << view.CursorSteps().join(" | ").toStdString();
    EXPECT_EQ(Redraws(), 1);
    EXPECT_EQ(HintShown(), HintText(3));

    Select(2);
    EditToolbarButtonClick(EditorScopeOf(t.app), "Croche");
    view.calls.clear();
    Keys({kKeyRight});
    EXPECT_EQ(Redraws(), 2);
    EXPECT_LT(view.CursorSteps().indexOf("RedrawScore"), view.CursorSteps().indexOf("SelectNote 3 shown"));
    EXPECT_EQ(Fields(Partition(2))[0], "3");
}

TEST_F(EntryTest, LeftArrowMovesBackAndCommitsThere) {
    SetEvents({Note(8, "4", 1), Note(9, "5", 2), Note(10, "6", 1)});
    Select(4);
    Keys({kKeyLeft});
    EXPECT_EQ(CurrentNote(), 3);
    EXPECT_EQ(Partition(3), Note(9, "5", 2));
    EXPECT_EQ(Partition(4), Note(10, "6", 1));
    EXPECT_EQ(HintShown(), HintText(3));
    Keys({kKeyLeft, kKeyLeft});
    EXPECT_EQ(CurrentNote(), 2);
}

struct BackspaceCase {
    int cursor;
    int expected;
};

class BackspaceTest : public EntryTest, public ::testing::WithParamInterface<BackspaceCase> {};

TEST_P(BackspaceTest, RemovesTheRecordAndLandsOnTheOneBefore) {
    SetEvents({Note(1, "1", 1), Note(2, "2", 1), Note(3, "3", 1), Note(4, "4", 1), Note(5, "5", 1),
               Note(6, "6", 1), Note(7, "7", 1), Note(8, "8", 1), Note(9, "9", 1), Note(10, "10", 1)});
    const int cursor = GetParam().cursor;
    Select(cursor);
    const QString following = Partition(cursor + 1);
    Keys({kKeyBack});
    EXPECT_EQ(CurrentNote(), GetParam().expected);
    EXPECT_EQ(Partition(cursor), following);
    EXPECT_TRUE(Partition(11).isEmpty());
    EXPECT_TRUE(t.app.core.Dirty);
}

INSTANTIATE_TEST_SUITE_P(Cursors, BackspaceTest,
                         ::testing::Values(BackspaceCase{3, 2}, BackspaceCase{10, 9}, BackspaceCase{2, 2}),
                         [](const testing::TestParamInfo<BackspaceTest::ParamType>& info) {
                             return "Cursor" + CaseNumber(info.param.cursor);
                         });

TEST_F(EntryTest, BackspaceDoesNotCommit) {
    SetEvents({Note(8, "4", 1), Note(9, "5", 2), Note(10, "6", 1)});
    Select(3);
    Buffer().Holes = "9";
    Keys({kKeyBack});
    EXPECT_EQ(Partition(2), Note(8, "4", 1));
    EXPECT_EQ(Partition(3), Note(10, "6", 1));
}

TEST_F(EntryTest, BackspaceOnTheSignatureChangesNothing) {
    SetEvents({Note(8, "4", 1)});
    const std::vector<QString> before = t.app.score.Partition;
    Select(1);
    Keys({kKeyBack});
    EXPECT_EQ(t.app.score.Partition, before);
    EXPECT_EQ(CurrentNote(), 1);
}

TEST_F(EntryTest, DeleteKeepsTheCursorOnTheRecordThatFollowed) {
    SetEvents({Note(8, "4", 1), Note(9, "5", 2), Note(10, "6", 1)});
    Select(3);
    Keys({kKeyDelete});
    EXPECT_EQ(CurrentNote(), 3);
    EXPECT_EQ(Partition(3), Note(10, "6", 1));
    EXPECT_EQ(Buffer().Holes, "6");
    EXPECT_TRUE(Partition(4).isEmpty());
}

TEST_F(EntryTest, DeleteOnTheLastEventLeavesItsSlotEmpty) {
    SetEvents({Note(8, "4", 1), Note(9, "5", 2)});
    Select(3);
    Keys({kKeyDelete});
    EXPECT_EQ(CurrentNote(), 3);
    EXPECT_TRUE(Partition(3).isEmpty());
    EXPECT_EQ(Partition(2), Note(8, "4", 1));
}

// Shift+Del is the menu's "Supprimer un temps", which has already deleted: its release only commits.
TEST_F(EntryTest, DeleteWithShiftOnlyCommits) {
    SetEvents({Note(8, "4", 1), Note(9, "5", 2), Note(10, "6", 1)});
    Select(3);
    Buffer().Holes = "7";
    Keys({kKeyDelete}, kShiftBit);
    EXPECT_EQ(Partition(3), Note(9, "7", 2));
    EXPECT_EQ(Partition(4), Note(10, "6", 1));
}

} // namespace
