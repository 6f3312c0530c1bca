// A transposition as one step of the undo history: undone, the records and the key come back byte for
// byte; redone, the transposed score and its key again.
#include "app/editor_scope_of.h"
#include "app/initialise.h"
#include "app/transpose_commands.h"
#include "editor/edit_commands.h"
#include "editor/undo.h"
#include "editor/undo_history.h"
#include "support/fake_cursor_view.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

TEST(TransposeUndo, OneStepGivesBackTheRecordsAndTheKeyAndRedoesThem) {
    TestApp t;
    FakeCursorView cursor;
    InitialiseState(t.app, false);
    t.app.cursorView.Wire(cursor);
    t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.score.Partition[3] = QStringLiteral("2¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.score.Partition[4] = QStringLiteral("1¤7¤5¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    const std::vector<QString> before = t.app.score.Partition;
    const ScoreMirror keyBefore = MirrorOf(t.app.score);
    TransposeScore(t.app, TransposeInterval{1, 2}); // a major second up: D major
    const std::vector<QString> after = t.app.score.Partition;
    const ScoreMirror keyAfter = MirrorOf(t.app.score);
    ASSERT_NE(after, before);
    ASSERT_TRUE(keyAfter.KeySharps[1] && keyAfter.KeySharps[2]) << "F and C sharp";
    EditorScope& scope = EditorScopeOf(t.app);
    EXPECT_EQ(UndoCaptionsOf(scope.editOps, scope.score).undo, QStringLiteral("Annuler la transposition"));
    MenuAnnuler(scope);
    EXPECT_EQ(t.app.score.Partition, before);
    EXPECT_TRUE(MirrorOf(t.app.score) == keyBefore);
    MenuRétablir(scope);
    EXPECT_EQ(t.app.score.Partition, after);
    EXPECT_TRUE(MirrorOf(t.app.score) == keyAfter);
    t.app.core.Dirty = false;
}

} // namespace
