// SelectNote: where the edit box goes, what the buffer holds, what the status bar shows, new slots.
#include "app/editor_scope_of.h"
#include "app/initialise.h"
#include "cursor_fixture.h"
#include "editor/status_bar.h"
#include "support/case_name.h"

namespace {

QString Fields(std::initializer_list<const char*> fields) {
    QString record;
    for (const char* field : fields) {
        record += QString::fromUtf8(field) + QChar(kFieldSeparator);
    }
    return record;
}

TEST_F(CursorTest, ANoteGetsTheBoxOverItsColumnAndIntoTheBuffer) {
    LoadQuarters(3);
    t.app.score.Partition[3] =
        Fields({"1", "12", "3-4", "2", "1", "Vrai", "Faux", "Vrai", "do", "3", "2", "C", "Vrai"});
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 3, true);

    ASSERT_NE(Place(3).X, 0);
    // Record 3 changed since the last layout: the score is laid out again before the box moves.
    ASSERT_GE(cursorView.calls.size(), 2);
    EXPECT_TRUE(cursorView.calls[0].startsWith(QStringLiteral("scroll max")));
    EXPECT_EQ(cursorView.calls[1], QStringLiteral("show 0"));
    EXPECT_TRUE(
        cursorView.calls.contains(QStringLiteral("move %1 %2").arg(Place(3).X).arg(2300 * Place(3).Line)));
    EXPECT_EQ(cursorView.calls.last(), QStringLiteral("show 1"));
    EXPECT_EQ(t.app.score.CurrentNote, 3);
    const NoteBufferRecord& b = t.app.editor.NoteBuffer;
    EXPECT_EQ(b.Kind, 1);
    EXPECT_EQ(b.Position, 12);
    EXPECT_EQ(b.Holes, QStringLiteral("3-4"));
    EXPECT_EQ(b.Breath, 2);
    EXPECT_EQ(b.Accidental, 1);
    EXPECT_TRUE(b.Dotted);
    EXPECT_FALSE(b.Rest);
    EXPECT_TRUE(b.Triplet);
    EXPECT_EQ(b.Text, QStringLiteral("do"));
    EXPECT_EQ(b.Effect, 3);
    EXPECT_EQ(b.BarLine, 2);
    EXPECT_EQ(b.Chord, QStringLiteral("C"));
    EXPECT_TRUE(b.Slur);
}

TEST_F(CursorTest, ShownSelectionWritesHintPanelsSliderAndDrawsTheBox) {
    LoadQuarters(3);
    ForgetCalls();
    int toolbarRefreshes = 0;
    t.app.hooks.UpdateEditToolbar = [&] { ++toolbarRefreshes; };
    t.app.core.EditFocus = true;
    SelectNote(EditorScopeOf(t.app), 2, true);

    EXPECT_TRUE(mainView.calls.contains(QStringLiteral("SetStatusPanel 2 ") + HintText(2)));
    EXPECT_TRUE(mainView.calls.contains(QStringLiteral("SetStatusPanel 3 Ligne : 1")));
    EXPECT_TRUE(mainView.calls.contains(QStringLiteral("SetStatusPanel 4 Note : 1")));
    EXPECT_FALSE(mainView.calls.contains(QStringLiteral("RedrawScore")));
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("paint")));
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("focus")));
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("slider 1")));
    EXPECT_GE(toolbarRefreshes, 1);
}

TEST_F(CursorTest, WithoutShowOnlyTheBoxMovesAndTheBufferLoads) {
    LoadQuarters(3);
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 4, false);
    EXPECT_EQ(t.app.score.CurrentNote, 4);
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, 10);
    EXPECT_EQ(cursorView.calls,
              QStringList({QStringLiteral("show 0"), QStringLiteral("move %1 2300").arg(Place(4).X),
                           QStringLiteral("show 1")}));
    EXPECT_TRUE(mainView.calls.isEmpty());
}

TEST_F(CursorTest, WithoutFocusTheBoxDoesNotTakeTheKeyboard) {
    LoadQuarters(2);
    t.app.core.EditFocus = false;
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 2, true);
    EXPECT_FALSE(cursorView.calls.contains(QStringLiteral("focus")));
}

TEST_F(CursorTest, RepaintOnChangeRedrawsAtEachSelection) {
    LoadQuarters(2);
    t.app.display.RepaintOnChange = 1;
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 3, true);
    EXPECT_TRUE(mainView.calls.contains(QStringLiteral("RedrawScore")));
}

TEST_F(CursorTest, StatusPanelsNumberEventsFromOne) {
    EXPECT_EQ(NotePanelText(2), QStringLiteral("Note : 1"));
    EXPECT_EQ(NotePanelText(11), QStringLiteral("Note : 10"));
    EXPECT_EQ(NotePanelText(1), QStringLiteral("Note : 0"));
    EXPECT_EQ(LinePanelText(1), QStringLiteral("Ligne : 1"));
}

TEST_F(CursorTest, TheStatusBarFollowsALaterLine) {
    LoadQuarters(2);
    // A hand-made place on the third line.
    t.app.layout.EventPlace[3] = EventSlot{900, 3};
    t.app.layout.LastLine = 3;
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 3, true);
    EXPECT_TRUE(mainView.calls.contains(QStringLiteral("SetStatusPanel 3 Ligne : 3")));
    EXPECT_TRUE(mainView.calls.contains(QStringLiteral("SetStatusPanel 4 Note : 2")));
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("move 900 6900")));
}

TEST_F(CursorTest, TheBoxFollowsTheFirstVisibleLineAndTheTopMargin) {
    LoadQuarters(2);
    t.app.layout.EventPlace[3] = EventSlot{900, 3};
    t.app.layout.LastLine = 3;
    t.app.display.FirstVisibleLine = 2;
    t.app.display.TopMargin = 150;
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 3, false);
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("move 900 2450")));
}

TEST_F(CursorTest, TheSignatureRecordTakesTheBoxToItsPlace) {
    LoadQuarters(2);
    ASSERT_NE(Place(1).X, 0);
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 1, true);
    EXPECT_EQ(t.app.score.CurrentNote, 1);
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("move %1 2300").arg(Place(1).X)));
    EXPECT_EQ(t.app.editor.NoteBuffer.Kind, 10);
    EXPECT_TRUE(mainView.calls.contains(QStringLiteral("SetStatusPanel 4 Note : 0")));
}

TEST_F(CursorTest, DuringAnImportTheBoxStaysWhereItIs) {
    LoadQuarters(2);
    t.app.core.ImportBusy = true;
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 3, false);
    EXPECT_EQ(t.app.score.CurrentNote, 3);
    EXPECT_FALSE(cursorView.calls.filter(QStringLiteral("move")).size());
}

TEST_F(CursorTest, ARecordWithoutAPlaceOpensTheSlotAfterTheLastEvent) {
    LoadQuarters(3);
    t.app.editor.NoteBuffer.Holes = QStringLiteral("7");
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 9, true);

    EXPECT_EQ(t.app.score.CurrentNote, 5);
    EXPECT_TRUE(t.app.score.Partition[5].isEmpty());
    EXPECT_NE(Place(5).X, 0);
    EXPECT_GT(Place(5).X, Place(4).X);
    EXPECT_TRUE(mainView.CursorSteps().contains(QStringLiteral("SelectNote 5 shown")));
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("move %1 2300").arg(Place(5).X)));
    EXPECT_TRUE(t.app.editor.NoteBuffer.Holes.isEmpty());
}

TEST_F(CursorTest, ASlotTheLayoutCannotPlaceOpensNoOtherSlot) {
    LoadQuarters(2);
    // A view no wider than the margins: the layout places no note.
    cursorView.width = 0;
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 4, true);
    EXPECT_EQ(cursorView.calls.filter(QStringLiteral("scroll max")).size(), 1) << "one layout";
    EXPECT_EQ(t.app.score.CurrentNote, 4);
    EXPECT_TRUE(t.app.score.Partition[4].isEmpty());
    EXPECT_FALSE(t.app.editor.OpeningSlot);
}

TEST_F(CursorTest, TheEmptySlotKeepsKindAndPositionAndClearsTheRest) {
    LoadQuarters(2);
    ASSERT_TRUE(NewNote(EditorScopeOf(t.app)));
    const int slot = t.app.score.CurrentNote;
    SelectNote(EditorScopeOf(t.app), 2, true);
    NoteBufferRecord& b = t.app.editor.NoteBuffer;
    b.Kind = 4;
    b.Position = 13;
    b.Text = QStringLiteral("x");
    b.Rest = true;
    b.BarLine = 3;
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), slot, true);

    EXPECT_EQ(t.app.score.CurrentNote, slot);
    EXPECT_TRUE(cursorView.calls.contains(QStringLiteral("move %1 2300").arg(Place(slot).X)));
    EXPECT_EQ(b.Kind, 4);
    EXPECT_EQ(b.Position, 13);
    EXPECT_TRUE(b.Holes.isEmpty());
    EXPECT_EQ(b.Breath, 0);
    EXPECT_EQ(b.BarLine, 0);
    EXPECT_TRUE(b.Text.isEmpty());
    EXPECT_FALSE(b.Rest);
    EXPECT_TRUE(t.app.score.Partition[slot].isEmpty());
}

TEST_F(CursorTest, SelectingClearsTheChangeFlag) {
    LoadQuarters(2);
    t.app.editor.EntryChanged = true;
    SelectNote(EditorScopeOf(t.app), 2, false);
    EXPECT_FALSE(t.app.editor.EntryChanged);
}

TEST_F(CursorTest, ASlotOnALineTheLayoutDidNotReachIsCommittedAndRedrawn) {
    LoadQuarters(2);
    t.app.layout.EventPlace[4] = EventSlot{600, 2};
    t.app.layout.LastLine = 1;
    t.app.editor.NoteBuffer.Position = 11;
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 4, true);

    EXPECT_FALSE(t.app.score.Partition[4].isEmpty());
    EXPECT_TRUE(t.app.score.Partition[4].startsWith(QStringLiteral("2\u00A411\u00A4")));
    EXPECT_TRUE(mainView.calls.contains(QStringLiteral("RedrawScore")));
    EXPECT_TRUE(t.app.core.Interactive);
    EXPECT_EQ(t.app.editor.NoteBuffer.Position, 11);
}

TEST_F(CursorTest, IndexesOutsideTheScoreChangeNothing) {
    LoadQuarters(2);
    SelectNote(EditorScopeOf(t.app), 2, false);
    ForgetCalls();
    SelectNote(EditorScopeOf(t.app), 5001, true);
    SelectNote(EditorScopeOf(t.app), -1, true);
    EXPECT_EQ(t.app.score.CurrentNote, 2);
    EXPECT_TRUE(cursorView.calls.isEmpty());
}

struct HarmonicaCase {
    const char* record;
    bool shown;
    bool called;
    int hole;
    int breath;
    bool bend;
};

class CursorHarmonicaTest : public CursorTest, public ::testing::WithParamInterface<HarmonicaCase> {};

TEST_P(CursorHarmonicaTest, TheVirtualHarmonicaShowsTheHoleOfTheNote) {
    const HarmonicaCase& c = GetParam();
    LoadQuarters(2);
    t.app.score.Partition[3] = QString::fromUtf8(c.record);
    t.app.core.HarmoShown = c.shown;
    bool called = false;
    int hole = -1;
    int breath = -1;
    bool bend = false;
    t.app.hooks.ShowHoleOnHarmonica = [&](int h, int b, bool e) {
        called = true;
        hole = h;
        breath = b;
        bend = e;
    };
    SelectNote(EditorScopeOf(t.app), 3, false);
    EXPECT_EQ(called, c.called);
    if (c.called) {
        EXPECT_EQ(hole, c.hole);
        EXPECT_EQ(breath, c.breath);
        EXPECT_EQ(bend, c.bend);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Holes, CursorHarmonicaTest,
    ::testing::Values(HarmonicaCase{"2¤10¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤", true, true, 4, 2, false},
                      HarmonicaCase{"2¤10¤10-11¤1¤0¤Faux¤Faux¤Faux¤¤1¤0¤¤Faux¤", true, true, 10, 1, true},
                      HarmonicaCase{"2¤10¤-¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤", true, true, 0, 1, false},
                      HarmonicaCase{"2¤10¤4¤2¤0¤Faux¤Vrai¤Faux¤¤0¤0¤¤Faux¤", true, false, 0, 0, false},
                      HarmonicaCase{"2¤10¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤", false, false, 0, 0, false}),
    [](const testing::TestParamInfo<CursorHarmonicaTest::ParamType>& info) {
        return CaseName("Record", info.index) + "_Hole" + CaseNumber(info.param.hole);
    });

} // namespace
