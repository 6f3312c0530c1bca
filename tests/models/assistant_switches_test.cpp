// The Assistants menu's switches: captions, check marks, exclusion and the settings they write.
#include "app/models_scope_of.h"
#include "models/assistant_switches.h"
#include "models/model.h"
#include "platform/rich_text.h"
#include "support/case_name.h"
#include "support/memory_settings.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

struct StartCase {
    bool autoTab, autoNote, build;
    QString tabCaption, noteCaption;
};
class ShowSwitchesTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(ShowSwitchesTest, ResetShowsTheSettings) {
    const StartCase& c = GetParam();
    ModelState model;
    ShowAssistantSwitches(model, c.autoTab, c.autoNote, c.build);
    EXPECT_EQ(model.AutoTabOn, c.autoTab);
    EXPECT_EQ(model.AutoNoteOn, c.autoNote);
    EXPECT_EQ(model.ModelBuildOn, c.build);
    EXPECT_EQ(model.menu.autoTabCaption, c.tabCaption);
    EXPECT_EQ(model.menu.autoTabChecked, c.autoTab);
    EXPECT_EQ(model.menu.autoNoteCaption, c.noteCaption);
    EXPECT_EQ(model.menu.autoNoteChecked, c.autoNote);
    EXPECT_EQ(model.menu.buildChecked, c.build);
    EXPECT_EQ(model.menu.useChecked, !c.build);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ShowSwitchesTest,
    ::testing::Values(StartCase{false, false, false, "Auto-Tab inactif", "Auto-Note inactif"},
                      StartCase{true, false, true, "Auto-Tab actif", "Auto-Note inactif"},
                      StartCase{false, true, false, "Auto-Tab inactif", "Auto-Note actif"}),
    [](const testing::TestParamInfo<ShowSwitchesTest::ParamType>& info) {
        return std::string(info.param.autoTab ? "Tab" : "NoTab") +
               (info.param.autoNote ? "_Note" : "_NoNote") + (info.param.build ? "_Build" : "_NoBuild");
    });

TEST(ToggleAutoTab, OnThenOffWithItsCaptionsAndSetting15) {
    ModelState model;
    MemorySettings settings = MemorySettings::WithDefaults();
    ToggleAutoTab(model, settings);
    EXPECT_TRUE(model.AutoTabOn);
    EXPECT_TRUE(model.menu.autoTabChecked);
    EXPECT_EQ(model.menu.autoTabCaption, QStringLiteral("Auto-tab actif"));
    EXPECT_EQ(settings.Value(AutoTabOnSetting), QStringLiteral("Vrai"));
    EXPECT_EQ(settings.Changes(), std::vector<int>{AutoTabOnSetting});
    ToggleAutoTab(model, settings);
    EXPECT_FALSE(model.AutoTabOn);
    EXPECT_FALSE(model.menu.autoTabChecked);
    EXPECT_EQ(model.menu.autoTabCaption, QStringLiteral("Auto-Tab inactif"));
    EXPECT_EQ(settings.Value(AutoTabOnSetting), QStringLiteral("Faux"));
}

struct ExcludeCase {
    QString name;
    bool startTab; // which switch is on before the other is turned on
};
class ExclusionTest : public ::testing::TestWithParam<ExcludeCase> {};

TEST_P(ExclusionTest, TurningOneOnTurnsTheOtherOffAndRewritesBothSettings) {
    ModelState model;
    MemorySettings settings = MemorySettings::WithDefaults();
    ShowAssistantSwitches(model, GetParam().startTab, !GetParam().startTab, false);
    if (GetParam().startTab)
        ToggleAutoNote(model, settings);
    else
        ToggleAutoTab(model, settings);
    EXPECT_EQ(model.AutoTabOn, !GetParam().startTab);
    EXPECT_EQ(model.AutoNoteOn, GetParam().startTab);
    EXPECT_EQ(model.menu.autoTabChecked, model.AutoTabOn);
    EXPECT_EQ(model.menu.autoNoteChecked, model.AutoNoteOn);
    EXPECT_EQ(model.menu.autoTabCaption,
              model.AutoTabOn ? QStringLiteral("Auto-tab actif") : QStringLiteral("Auto-Tab inactif"));
    EXPECT_EQ(model.menu.autoNoteCaption,
              model.AutoNoteOn ? QStringLiteral("Auto-Note actif") : QStringLiteral("Auto-Note inactif"));
    EXPECT_EQ(settings.Value(AutoTabOnSetting),
              model.AutoTabOn ? QStringLiteral("Vrai") : QStringLiteral("Faux"));
    EXPECT_EQ(settings.Value(AutoNoteOnSetting),
              model.AutoNoteOn ? QStringLiteral("Vrai") : QStringLiteral("Faux"));
    std::vector<int> changed = settings.Changes();
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<int>{AutoTabOnSetting, AutoNoteOnSetting}));
}

INSTANTIATE_TEST_SUITE_P(Switches, ExclusionTest,
                         ::testing::Values(ExcludeCase{"AutoNoteOverAutoTab", true},
                                           ExcludeCase{"AutoTabOverAutoNote", false}),
                         [](const auto& info) { return info.param.name.toStdString(); });

TEST(ToggleModelBuild, BothEntriesToggleTheCheckMarkMovesAndSetting18Follows) {
    TestApp t;
    ShowAssistantSwitches(t.app.model, false, false, false);
    MenuBuildModèle(t.app.model, *t.app.settings);
    EXPECT_TRUE(t.app.model.ModelBuildOn);
    EXPECT_TRUE(t.app.model.menu.buildChecked);
    EXPECT_FALSE(t.app.model.menu.useChecked);
    EXPECT_EQ(t.app.settings->ExtractParamètre(ModelBuildOnSetting).ToText(), QStringLiteral("Vrai"));
    MenuBuildModèle(t.app.model, *t.app.settings);
    EXPECT_FALSE(t.app.model.ModelBuildOn);
    MenuUseModèle(t.app.model, *t.app.settings);
    EXPECT_TRUE(t.app.model.ModelBuildOn);
    MenuUseModèle(t.app.model, *t.app.settings);
    EXPECT_FALSE(t.app.model.ModelBuildOn);
    EXPECT_TRUE(t.app.model.menu.useChecked);
    EXPECT_EQ(t.app.settings->ExtractParamètre(ModelBuildOnSetting).ToText(), QStringLiteral("Faux"));
}

TEST(MenuActivAutoNotes, WritesTheRealSettingsFile) {
    TestApp t;
    ShowAssistantSwitches(t.app.model, true, false, false);
    MenuActivAutoNotes(t.app.model, *t.app.settings);
    EXPECT_EQ(t.app.settings->ExtractParamètre(AutoNoteOnSetting).ToText(), QStringLiteral("Vrai"));
    EXPECT_EQ(t.app.settings->ExtractParamètre(AutoTabOnSetting).ToText(), QStringLiteral("Faux"));
}

TEST(MenuChargerModèle, ClearsEditFocusAndLoadsTheChosenFile) {
    TestApp t;
    ModelState other;
    other.ModelKey = QStringLiteral("D");
    const QString path = t.WriteFile(QStringLiteral("d.hm2"), WriteRichText(ModelFileText(other)));
    t.fileDialogs.openAnswers = {path};
    MenuChargerModèle(ModelOpenScopeOf(t.app));
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_EQ(t.app.model.ModelKey, QStringLiteral("D"));
}

TEST(ResetModelState, EmptiesTheCellsAndTheAutoNoteResults) {
    ModelState model;
    model.ModelTable[1][1][1] = QStringLiteral("4");
    model.AutoNotePosition = -1;
    model.AutoNoteAccidental = -1;
    model.ModelName = QStringLiteral("kept");
    ResetModelState(model);
    EXPECT_EQ(model.ModelTable, ModelCells{});
    EXPECT_EQ(model.AutoNotePosition, 0);
    EXPECT_EQ(model.AutoNoteAccidental, 0);
    EXPECT_EQ(model.ModelName, QStringLiteral("kept"));
}

} // namespace
