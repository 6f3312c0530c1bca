// The advance of the note commit: the next record or a new slot, the redraws, and the 5000-note limit.
#include "app/editor_scope_of.h"
#include "entry_fixture.h"

#include "core/errors.h"
#include "core/score.h"
#include "editor/commit.h"
#include "editor/note_entry.h"
#include "platform/key_codes.h"
#include "support/case_name.h"

namespace {

const QString kLimitMessage =
    QStringLiteral("Le logiciel est limité à 5000 notes. Vous ne pouvez plus en ajouter.");

// Holds a value of the repaint setting and the complete list of cursor steps expected under it.
struct AdvanceCase {
    int16_t repaint;
    QStringList calls;
};

class AdvanceRedrawTest : public EntryTest, public ::testing::WithParamInterface<AdvanceCase> {};

// With RepaintOnChange the selection redraws; without it the commit redraws after the selection.
TEST_P(AdvanceRedrawTest, RedrawsOnceAfterTheSelectionUnlessTheSettingDoes) {
    t.app.display.RepaintOnChange = GetParam().repaint;
    SetEvents({Note(10, "4", 1), Note(9, "5", 2)});
    Select(2);
    ValidateNote(EditorScopeOf(t.app), true, false);
    // The whole list is compared, so a redraw made by both the selection and the commit would
    // fail, as would none at all.
    EXPECT_EQ(view.CursorSteps(), GetParam().calls);
}

// Both rows expect the same steps: the setting changes who redraws, not how often or when.
INSTANTIATE_TEST_SUITE_P(RepaintOnChange, AdvanceRedrawTest,
                         ::testing::Values(AdvanceCase{0, {"SelectNote 3 shown", "RedrawScore"}},
                                           AdvanceCase{1, {"SelectNote 3 shown", "RedrawScore"}}),
                         [](const testing::TestParamInfo<AdvanceRedrawTest::ParamType>& info) {
                             return "Repaint" + CaseNumber(info.param.repaint);
                         });

TEST_F(EntryTest, AnAdvanceIntoANewSlotKeepsKindPositionRestTripletAndText) {
    SetEvents({Note(10, "4", 1)});
    Select(2);
    // The buffer is filled after Select, because selecting a note loads its record and would
    // overwrite these values.
    Buffer().Kind = 4;
    Buffer().Position = 12;
    Buffer().Triplet = true;
    Buffer().Text = "ici";
    Buffer().Dotted = true;
    Buffer().Chord = "Do";
    ValidateNote(EditorScopeOf(t.app), true, true);
    EXPECT_EQ(CurrentNote(), 3);
    // Advancing moves the cursor to slot 3 but stores nothing there; the record stays empty until
    // a commit.
    EXPECT_TRUE(Partition(3).isEmpty());
    EXPECT_EQ(Buffer().Kind, 4);
    EXPECT_EQ(Buffer().Position, 12);
    EXPECT_TRUE(Buffer().Triplet);
    // Dot and chord belong to the committed note and are cleared, while kind, position and triplet
    // carry over.
    EXPECT_FALSE(Buffer().Dotted);
    EXPECT_EQ(Buffer().Chord, "");
    // The selection of the empty slot clears the text.
    EXPECT_EQ(Buffer().Text, "");
    EXPECT_EQ(view.calls.first(), "RedrawScore");
    EXPECT_FALSE(cursor.calls.filter("scroll max").isEmpty()) << "the new slot is laid out";
}

class FullScoreTest : public EntryTest {
protected:
    // Fills every slot from 2 to kLastSlot and leaves kLastRecord empty. Positions run from 1 to
    // 18, holes from 1 to 10 and breath from 1 to 2. Index 20, for example, gives position 3,
    // holes 1, breath 1. Neighbours differ, so a shifted or overwritten record shows up in a
    // comparison.
    FullScoreTest() {
        for (int index = 2; index <= kLastSlot; ++index)
            Partition(index) = Note(index % 18 + 1, QString::number(index % 10 + 1), index % 2 + 1);
    }
};

struct LimitKey {
    int key;
};

class LimitKeyTest : public FullScoreTest, public ::testing::WithParamInterface<LimitKey> {};

TEST_P(LimitKeyTest, TheLastSlotShowsTheLimitAndLeavesTheScoreIntact) {
    // A full copy, so that a change in any record is caught and not just one at the cursor.
    const std::vector<QString> before = t.app.score.Partition;
    Select(kLastSlot);
    Keys({GetParam().key});
    ASSERT_EQ(t.prompts.Texts().size(), 1u);
    EXPECT_EQ(t.prompts.Texts()[0], kLimitMessage);
    EXPECT_EQ(t.app.score.Partition, before);
    EXPECT_TRUE(Partition(kLastRecord).isEmpty());
    EXPECT_EQ(CurrentNote(), kLastSlot);

    // The keys that follow edit the last note; nothing reaches record 5000.
    Keys({kKeyUp, kKeyNumpad0 + 2, kKeySpace});
    EXPECT_TRUE(Partition(kLastRecord).isEmpty());
    // The up key lowers the position in field 1 by one. The digit and the space then give holes 2
    // and breath 1, so the note on the last slot is still editable after the refusal.
    EXPECT_EQ(Partition(kLastSlot),
              Note(before[kLastSlot].section(QChar(kFieldSeparator), 1, 1).toInt() - 1, "2", 1));
    EXPECT_EQ(t.prompts.Texts().size(), 1u);
}

// Return and the right arrow both advance, so both must run into the limit.
INSTANTIATE_TEST_SUITE_P(AdvanceKeys, LimitKeyTest,
                         ::testing::Values(LimitKey{kKeyReturn}, LimitKey{kKeyRight}),
                         [](const testing::TestParamInfo<LimitKeyTest::ParamType>& info) {
                             return "Key" + CaseNumber(info.param.key);
                         });

TEST_F(FullScoreTest, EachAttemptShowsTheLimitAgain) {
    Select(kLastSlot);
    // The refused advance leaves the cursor on the last slot, so the second key meets the same
    // limit and shows a second message.
    Keys({kKeyReturn, kKeyReturn});
    EXPECT_EQ(t.prompts.Texts(), std::vector<QString>({kLimitMessage, kLimitMessage}));
    EXPECT_TRUE(Partition(kLastRecord).isEmpty());
}

// A score file may hold an event in record 5000: it can be edited, and advancing from it hits the limit.
TEST_F(FullScoreTest, AnEventInTheLastRecordCanBeEditedButNotPassed) {
    Partition(kLastRecord) = Note(10, "4", 1);
    Select(kLastRecord);
    // The digit is typed straight after the selection, so it is appended to the loaded holes and 4
    // becomes 45. The edit is stored although the Return after it is refused.
    Keys({kKeyNumpad0 + 5, kKeyReturn});
    EXPECT_EQ(Partition(kLastRecord), Note(10, "45", 1));
    EXPECT_EQ(CurrentNote(), kLastRecord);
    EXPECT_EQ(t.prompts.Texts(), std::vector<QString>({kLimitMessage}));
}

} // namespace
