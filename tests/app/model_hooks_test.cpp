// The core reaching the model through its hooks: the reset, an opened score and the note commit.
#include "app/initialise.h"
#include "models/model_fixture.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

class ModelHooksTest : public ::testing::Test {
protected:
    TestApp t;
};

TEST_F(ModelHooksTest, ResetKeepsTheModelAndTakesTheSwitchesFromTheSettings) {
    t.settings.ChangeParamètre(AutoTabOnSetting, QStringLiteral("Vrai"));
    t.settings.ChangeParamètre(AutoNoteOnSetting, QStringLiteral("Faux"));
    t.settings.ChangeParamètre(ModelBuildOnSetting, QStringLiteral("Vrai"));
    t.app.model.ModelName = QStringLiteral("kept");
    t.app.model.ModelTable[kHolesField][1][4] = QStringLiteral("4");
    t.app.model.AutoNotePosition = -1;
    InitialiseState(t.app, false);
    // A new or opened score goes on with the model in use.
    EXPECT_EQ(t.app.model.ModelTable[kHolesField][1][4], QStringLiteral("4"));
    EXPECT_EQ(t.app.model.ModelName, QStringLiteral("kept"));
    EXPECT_TRUE(t.app.model.AutoTabOn);
    EXPECT_FALSE(t.app.model.AutoNoteOn);
    EXPECT_TRUE(t.app.model.ModelBuildOn);
    EXPECT_EQ(t.app.model.menu.autoTabCaption, QStringLiteral("Auto-Tab actif"));
    // The start-up begins with no model.
    InitialiseState(t.app, true);
    EXPECT_EQ(t.app.model.ModelTable, ModelCells{});
    EXPECT_EQ(t.app.model.AutoNotePosition, 0);
}

TEST_F(ModelHooksTest, OpenedScoreCompletesTheModel) {
    t.app.model.ModelBuildOn = true;
    t.app.score.Partition[1] = kDefaultSignatureRecord;
    t.app.score.Partition[2] = EventRecord(9, QStringLiteral("4"), 1);
    t.app.hooks.CompleteModelFromScore();
    EXPECT_EQ(t.app.model.ModelTable[kHolesField][1][9], QStringLiteral("4"));
}

TEST_F(ModelHooksTest, CommitHookRunsTheAssistants) {
    t.app.model.AutoTabOn = true;
    SetCell(t.app.model, 9, 1, QStringLiteral("4"), QStringLiteral("1"));
    t.app.editor.NoteBuffer.Position = 9;
    t.app.editor.NoteBuffer.Holes.clear();
    t.app.hooks.AssistNote(false, 2);
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("4"));
    EXPECT_EQ(t.app.editor.NoteBuffer.Breath, 1);
}

} // namespace
