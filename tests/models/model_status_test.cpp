// The status bar's model panel, and auto-tab telling once that no model gives holes.
#include "app/initialise.h"
#include "app/models_scope_of.h"
#include "model_fixture.h"
#include "models/assistants.h"
#include "models/model.h"
#include "models/model_status.h"
#include "support/case_name.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

struct StatusCase {
    const char* name;
    const char* modelName;
    const char* key;
    bool withHoles;
    const char* text;
};

class ModelStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(ModelStatusTest, NamesTheModelThatGivesHoles) {
    ModelState model;
    model.ModelName = QString::fromUtf8(GetParam().modelName);
    model.ModelKey = QString::fromUtf8(GetParam().key);
    if (GetParam().withHoles)
        SetCell(model, 9, 1, QStringLiteral("4"), QStringLiteral("1"));
    EXPECT_EQ(ModelStatusText(model), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Models, ModelStatusTest,
    testing::Values(StatusCase{"Loaded", "Richter", "C", true, "Modèle : Richter (C)"},
                    StatusCase{"NoKey", "Richter", "", true, "Modèle : Richter"},
                    StatusCase{"NoName", "", "Ab", true, "Modèle : sans nom (Ab)"},
                    // The wizard names the model as soon as it opens, even when it is cancelled.
                    StatusCase{"NamedButEmpty", "Richter", "C", false, "Modèle : aucun"},
                    StatusCase{"Nothing", "", "", false, "Modèle : aucun"}),
    [](const testing::TestParamInfo<StatusCase>& info) { return CaseText(info.param.name); });

class ModelPanelTest : public testing::Test {
protected:
    ModelPanelTest() {
        t.app.score.Partition[0] = kDefaultPropertiesRecord;
        t.app.score.Partition[1] = kDefaultSignatureRecord;
        t.app.score.CurrentNote = 2;
    }
    QString LastModelPanel() const {
        const QString prefix = QStringLiteral("SetStatusPanel 5 ");
        for (auto call = t.view.calls.crbegin(); call != t.view.calls.crend(); ++call)
            if (call->startsWith(prefix))
                return call->mid(prefix.size());
        return QString();
    }
    // A note at the middle line with no hole, committed in place.
    void CommitB() {
        t.app.editor.NoteBuffer.Position = 10;
        t.app.editor.NoteBuffer.Holes.clear();
        AssistNote(NoteAssistScopeOf(t.app), false, 2);
    }
    std::size_t Warnings() const {
        std::size_t count = 0;
        for (const QString& text : t.prompts.Texts())
            count += text == kNoModelForAutoTab;
        return count;
    }
    TestApp t;
};

TEST_F(ModelPanelTest, LoadingTheDeliveredModelAndTheResetShowIt) {
    LoadModel(ModelLoadScopeOf(t.app), QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/Richter en C.hm2"));
    EXPECT_EQ(LastModelPanel(), QStringLiteral("Modèle : Richter (C)"));
    ResetModel(t.app);
    EXPECT_EQ(LastModelPanel(), QStringLiteral("Modèle : aucun"));
}

TEST_F(ModelPanelTest, CompletionGivingTheFirstHoleShowsTheModel) {
    t.app.model.ModelBuildOn = true;
    t.app.model.ModelName = QStringLiteral("Mon harmonica");
    t.app.editor.NoteBuffer.Position = 9;
    t.app.editor.NoteBuffer.Holes = QStringLiteral("4");
    t.app.editor.NoteBuffer.Breath = 1;
    AssistNote(NoteAssistScopeOf(t.app), true, 2);
    EXPECT_EQ(LastModelPanel(), QStringLiteral("Modèle : Mon harmonica"));
}

TEST_F(ModelPanelTest, AutoTabWithoutAModelSaysSoOnceUntilAModelIsUsed) {
    t.app.model.AutoTabOn = true;
    CommitB();
    CommitB();
    ASSERT_EQ(Warnings(), 1u);
    EXPECT_EQ(t.prompts.Asked().back().icon, PromptIcon::Warning);
    EXPECT_EQ(t.prompts.Asked().back().buttons, PromptButtons::Ok);
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QString());
    // A model that gives holes, then emptied again by a new score: the next auto-tab tells again.
    SetCell(t.app.model, 8, 1, QStringLiteral("3"), QStringLiteral("2"));
    CommitB();
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, QStringLiteral("3"));
    EXPECT_EQ(Warnings(), 1u);
    ResetModel(t.app);
    CommitB();
    EXPECT_EQ(Warnings(), 2u);
}

TEST_F(ModelPanelTest, BatchCommitsLeaveTheWarningToTheNextNoteEntered) {
    t.app.model.AutoTabOn = true;
    t.app.core.Interactive = false;
    CommitB();
    t.app.core.Interactive = true;
    t.app.core.ImportBusy = true; // behind a wait message
    CommitB();
    EXPECT_EQ(Warnings(), 0u);
    t.app.core.ImportBusy = false;
    CommitB();
    EXPECT_EQ(Warnings(), 1u);
}

TEST_F(ModelPanelTest, AutoNoteAndNoAssistantSayNothing) {
    t.app.model.AutoNoteOn = true;
    t.app.editor.NoteBuffer.Holes = QStringLiteral("4");
    t.app.editor.NoteBuffer.Breath = 1;
    AssistNote(NoteAssistScopeOf(t.app), false, 2);
    t.app.model.AutoNoteOn = false;
    CommitB();
    EXPECT_TRUE(t.prompts.Asked().empty());
}

} // namespace
