// Clicks on the score view: the record, line or dialog each place chooses, and what the click does.
#include "app/editor_scope_of.h"
#include "cursor_fixture.h"
#include "editor/dialog_commands.h"
#include "editor/score_click.h"
#include "support/case_name.h"

namespace {

// Line 1: records 2, 3, 4 at x 1000, 1500, 2000; line 2: records 5, 6 at 1000, 1600; the slot 7 after
// them laid out on line 2 at 2200. Bands are 2300 twips high from the top of the view.
class HitTestTest : public ::testing::Test {
protected:
    // Records 2 to 6 get both a text and a place; index 7 gets a place only. That empty record
    // with a slot is what a click past the last event can reach.
    HitTestTest() {
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = kDefaultSignatureRecord;
        Place(1, 700, 1);
        const int xs[] = {1000, 1500, 2000, 1000, 1600};
        for (int i = 0; i < 5; ++i) {
            score.Partition[2 + i] = QuarterRecord(10);
            Place(2 + i, xs[i], i < 3 ? 1 : 2);
        }
        Place(7, 2200, 2);
    }
    // Writes the layout alone and never the score, so a test can set a slot that disagrees with
    // the records.
    void Place(int index, int x, int line) { layout.EventPlace[index] = EventSlot{x, int16_t(line)}; }
    ScoreClick Hit(int x, int y) { return HitTestScoreView(score, layout, display, errors, x, y); }

    ScoreState score;
    LayoutState layout;
    DisplayState display;
    FakePrompts prompts;
    // Takes a reference to prompts in its initialiser, so it must stay declared after it.
    ErrorReporter errors{prompts};
};

struct HitCase {
    int x;
    int y;
    ClickTarget target;
    int line;
    int record;
    bool chord;
    bool opensSlot;
};

class HitTableTest : public HitTestTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTableTest, ChoosesTheTargetOfTheClick) {
    const HitCase& c = GetParam();
    const ScoreClick click = Hit(c.x, c.y);
    EXPECT_EQ(click.target, c.target);
    EXPECT_EQ(click.Line, c.line);
    EXPECT_EQ(click.Record, c.record);
    EXPECT_EQ(click.Chord, c.chord);
    EXPECT_EQ(click.OpensSlot, c.opensSlot);
}

using T = ClickTarget;
INSTANTIATE_TEST_SUITE_P(
    Places, HitTableTest,
    ::testing::Values(HitCase{500, 100, T::Heading, 0, 1, false, false},     // heading band
                      HitCase{5000, 0, T::Heading, 0, 1, false, false},      // top edge
                      HitCase{500, 3000, T::Signature, 1, 1, false, false},  // the clef of line 1
                      HitCase{1000, 3000, T::Signature, 1, 1, false, false}, // on the first slot's x
                      HitCase{1200, 3000, T::Note, 1, 2, false, false},      // first note
                      HitCase{1500, 3000, T::Note, 1, 2, false, false},      // a slot starts right of x
                      HitCase{1501, 3000, T::Note, 1, 3, false, false},      // second note
                      HitCase{9000, 3000, T::Note, 1, 4, false, false},      // right of line 1
                      HitCase{1700, 5000, T::Note, 2, 6, false, true},       // last event: a slot opens
                      HitCase{3000, 5000, T::Note, 2, 7, false, false},      // the slot itself
                      HitCase{1100, 4500, T::Note, 2, 5, true, false},       // chord row above line 2
                      HitCase{1100, 2300, T::Note, 1, 2, true, false},       // chord row above line 1
                      HitCase{500, 2300, T::Signature, 1, 1, true, false},   // chord row left of line 1
                      HitCase{1100, 2100, T::Heading, 0, 1, false, false},   // just above the chord row
                      HitCase{2000, 7000, T::Signature, 3, 1, false, false}, // a line without events
                      HitCase{2000, 30000, T::Signature, 13, 1, false, false}),
    [](const testing::TestParamInfo<HitTableTest::ParamType>& info) {
        return "X" + CaseNumber(info.param.x) + "_Y" + CaseNumber(info.param.y);
    }); // far below the score

TEST_F(HitTestTest, ScrollingShiftsTheLines) {
    display.FirstVisibleLine = 1;
    const ScoreClick click = Hit(1200, 100);
    EXPECT_EQ(click.target, ClickTarget::Note);
    EXPECT_EQ(click.Line, 1);
    EXPECT_EQ(click.Record, 2);
    EXPECT_EQ(Hit(1200, 2400).Line, 2);
}

TEST_F(HitTestTest, TheTopMarginMovesTheBands) {
    display.TopMargin = 500;
    EXPECT_EQ(Hit(1200, 2500).target, ClickTarget::Heading);
    EXPECT_TRUE(Hit(1200, 2700).Chord);
    EXPECT_EQ(Hit(1200, 2900).Record, 2);
    EXPECT_EQ(Hit(1200, 200).target, ClickTarget::Heading);
}

TEST_F(HitTestTest, ASlotLeftOnAnotherLineByAnEarlierLayoutIsNotChosen) {
    Place(7, 400, 1);
    const ScoreClick click = Hit(5000, 5000);
    EXPECT_EQ(click.Record, 6);
    EXPECT_TRUE(click.OpensSlot);
}

TEST_F(HitTestTest, AnEmptyScoreOpensTheSignatureDialogFromLineOne) {
    for (int i = 2; i <= 6; ++i) {
        score.Partition[i].clear();
    }
    const ScoreClick click = Hit(3000, 3000);
    EXPECT_EQ(click.target, ClickTarget::Signature);
    EXPECT_FALSE(click.OpensSlot);
}

// The dialogs, recorded with the cursor they open on.
class RecordingDialogs : public ScoreDialogs {
public:
    RecordingDialogs(const Application& app, const FakeMainView& view) : app_(app), view_(view) {}
    // Notes the cursor at the moment of opening, so "chord 4" proves that the note was selected
    // first. The view's calls are looked at here too, since afterwards the order could not be
    // told.
    void ShowChordDialog() override {
        opened << QStringLiteral("chord %1").arg(app_.score.CurrentNote);
        processedBeforeChord = view_.calls.contains(QStringLiteral("ProcessEvents"));
    }
    void ShowTextDialog() override { opened << QStringLiteral("text"); }
    void ShowPropertiesDialog() override { opened << QStringLiteral("properties"); }
    void ShowSignatureDialog() override { opened << QStringLiteral("signature"); }

    QStringList opened;
    bool processedBeforeChord = false;

private:
    const Application& app_;
    const FakeMainView& view_;
};

// The actions of a click, over a score laid out for the view.
class ClickTest : public CursorTest {
protected:
    // Leaves records 2 to 4 filled and 2 selected. The calls of this setup are dropped last, so
    // the tests see just what the click itself causes.
    ClickTest() : dialogs(t.app, mainView) {
        t.app.scoreDialogs.Wire(dialogs);
        LoadQuarters(3);
        SelectNote(EditorScopeOf(t.app), 2, true);
        ForgetCalls();
    }
    // The y of the middle of text line n's band.
    static int LineMiddle(int n) { return 2300 * n + 1000; }

    RecordingDialogs dialogs;
    QStringList& opened = dialogs.opened;
};

// The 50 twips to the right matter, as a click exactly on a slot's x goes to the slot before it.
TEST_F(ClickTest, ANoteClickSelectsItAndGivesTheKeyboardToTheBox) {
    t.app.core.EditFocus = false;
    ScoreViewMouseUp(EditorScopeOf(t.app), kLeftButton, Place(3).X + 50, LineMiddle(1));
    EXPECT_EQ(t.app.score.CurrentNote, 3);
    EXPECT_TRUE(t.app.core.EditFocus);
    EXPECT_EQ(cursorView.calls.first(), QStringLiteral("blink"));
    EXPECT_EQ(cursorView.calls.last(), QStringLiteral("focus"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(cursorView.calls.contains(QStringLiteral("menu")));
}

TEST_F(ClickTest, TheHeadingOpensThePropertiesAndLeavesTheCursor) {
    ScoreViewMouseUp(EditorScopeOf(t.app), kLeftButton, 3000, 500);
    EXPECT_EQ(opened, QStringList{QStringLiteral("properties")});
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_EQ(t.app.score.CurrentNote, 2);
}

TEST_F(ClickTest, TheClefOpensTheSignatureAndLeavesTheCursor) {
    ScoreViewMouseUp(EditorScopeOf(t.app), kLeftButton, 400, LineMiddle(1));
    EXPECT_EQ(opened, QStringList{QStringLiteral("signature")});
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_EQ(t.app.score.CurrentNote, 2);
}

TEST_F(ClickTest, TheChordRowSelectsTheNoteBelowAndThenOpensTheChordDialog) {
    ScoreViewMouseUp(EditorScopeOf(t.app), kLeftButton, Place(4).X + 20, 2250);
    EXPECT_EQ(opened, QStringList{QStringLiteral("chord 4")});
    EXPECT_TRUE(dialogs.processedBeforeChord);
}

TEST_F(ClickTest, TheRightButtonPopsTheEditionMenuUpAfterSelecting) {
    ScoreViewMouseUp(EditorScopeOf(t.app), kRightButton, Place(3).X + 50, LineMiddle(1));
    EXPECT_EQ(t.app.score.CurrentNote, 3);
    EXPECT_EQ(cursorView.calls.last(), QStringLiteral("menu"));
}

TEST_F(ClickTest, RightOfTheLastNoteASlotIsLaidOutAndASecondClickReachesIt) {
    ScoreViewMouseUp(EditorScopeOf(t.app), kLeftButton, Place(4).X + 400, LineMiddle(1));
    EXPECT_EQ(t.app.score.CurrentNote, 4);
    EXPECT_TRUE(t.app.score.Partition[5].isEmpty());
    const EventSlot slot = Place(5);
    ASSERT_GT(slot.X, Place(4).X);
    EXPECT_EQ(slot.Line, 1);

    ScoreViewMouseUp(EditorScopeOf(t.app), kLeftButton, slot.X + 50, LineMiddle(1));
    EXPECT_EQ(t.app.score.CurrentNote, 5);
    EXPECT_TRUE(t.app.score.Partition[5].isEmpty());
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("move %1 2300").arg(slot.X)));
}

// With a score loaded, this point is in the heading and would open the properties.
TEST_F(ClickTest, WithoutAScoreTheBoxHidesAndNothingElseHappens) {
    t.app.core.ScoreLoaded = false;
    t.app.core.EditFocus = false;
    ScoreViewMouseUp(EditorScopeOf(t.app), kLeftButton, 500, 500);
    EXPECT_EQ(cursorView.calls, QStringList{QStringLiteral("show 0")});
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(t.app.core.EditFocus);
}

// EditBoxMouseUp is given the view and the button alone, with no position to look up in the score.
TEST_F(ClickTest, OnlyTheRightButtonDoesSomethingOnTheEditBox) {
    EditBoxMouseUp(*t.app.cursorView, kLeftButton);
    EXPECT_TRUE(cursorView.calls.isEmpty());
    EditBoxMouseUp(*t.app.cursorView, kRightButton);
    EXPECT_EQ(cursorView.calls, QStringList{QStringLiteral("menu")});
}

} // namespace
