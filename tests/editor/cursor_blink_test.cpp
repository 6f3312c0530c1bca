// The blink timer's ticks and the focus rules of the edit box.
#include "app/editor_scope_of.h"
#include "cursor_fixture.h"
#include "editor/edit_box_focus.h"

namespace {

class BlinkTest : public CursorTest {
protected:
    BlinkTest() {
        // The hook counts toolbar refreshes. ForgetCalls comes last so that tests see the calls of
        // their own ticks and none from the setup.
        t.app.hooks.UpdateEditToolbar = [this] { ++toolbarRefreshes; };
        ForgetCalls();
    }
    int toolbarRefreshes = 0;
};

TEST_F(BlinkTest, TicksShowAndClearTheNoteInTurn) {
    // EditBlink is the phase. A tick at 0 clears the note and sets 1; a tick at 1 shows and paints
    // it and sets 0. Both end by giving the box the focus.
    t.app.editor.EditBlink = 0;
    EditBlinkTick(EditorScopeOf(t.app));
    EXPECT_EQ(cursorView.calls, QStringList({QStringLiteral("clear"), QStringLiteral("focus")}));
    EXPECT_EQ(t.app.editor.EditBlink, 1);

    ForgetCalls();
    EditBlinkTick(EditorScopeOf(t.app));
    EXPECT_EQ(cursorView.calls,
              QStringList({QStringLiteral("show 1"), QStringLiteral("paint"), QStringLiteral("focus")}));
    EXPECT_EQ(t.app.editor.EditBlink, 0);
    // Two ticks have passed but the count is 1: the toolbar is refreshed on the showing tick
    // alone.
    EXPECT_EQ(toolbarRefreshes, 1);

    ForgetCalls();
    EditBlinkTick(EditorScopeOf(t.app));
    EXPECT_EQ(cursorView.calls.first(), QStringLiteral("clear"));
}

TEST_F(BlinkTest, WithoutTheKeyboardTheBlinkingStopsAsItWas) {
    t.app.core.EditFocus = false;
    t.app.editor.EditBlink = 1;
    // Two ticks are sent because a single one could not show that the phase stays frozen.
    EditBlinkTick(EditorScopeOf(t.app));
    EditBlinkTick(EditorScopeOf(t.app));
    EXPECT_TRUE(cursorView.calls.isEmpty());
    EXPECT_EQ(t.app.editor.EditBlink, 1);
}

TEST_F(BlinkTest, WithoutAScoreTheShowingTickHidesTheBox) {
    t.app.core.ScoreLoaded = false;
    t.app.editor.EditBlink = 1;
    EditBlinkTick(EditorScopeOf(t.app));
    EXPECT_EQ(cursorView.calls, QStringList({QStringLiteral("show 0"), QStringLiteral("focus")}));
    // The phase stays at 1, so the next tick takes the showing branch again and draws the note
    // once a score is there.
    EXPECT_EQ(t.app.editor.EditBlink, 1);
}

TEST_F(BlinkTest, DuringAnImportTheShowingTickDrawsNothing) {
    t.app.core.ImportBusy = true;
    t.app.editor.EditBlink = 1;
    EditBlinkTick(EditorScopeOf(t.app));
    // While ImportBusy is set, both the painting and the toolbar refresh are skipped.
    EXPECT_FALSE(cursorView.calls.contains(QStringLiteral("paint")));
    EXPECT_EQ(toolbarRefreshes, 0);
}

TEST(EditFocusTest, FocusEventsDecideWhoOwnsTheKeyboard) {
    CoreState core;
    core.EditFocus = false;
    EditBoxGotFocus(core);
    EXPECT_TRUE(core.EditFocus);
    EditBoxLostFocus(core);
    EXPECT_FALSE(core.EditFocus);
    EditBoxGotFocus(core);
    // Losing the main window's focus releases the keyboard just as losing the box's own focus
    // does.
    MainWindowLostFocus(core);
    EXPECT_FALSE(core.EditFocus);
}

} // namespace
