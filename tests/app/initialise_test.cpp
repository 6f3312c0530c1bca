// The reset of the application state, the start-up recovery question, the captions and the hints.
#include "app/application.h"
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "files/backup.h"
#include "files/recent_files.h"
#include "files/score_file.h"
#include "models/model_status.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_main_view.h"
#include "support/fake_prompts.h"
#include "support/memory_settings.h"
#include "support/test_app.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kRecoveryQuestion =
    QStringLiteral("La fermeture précédente de Brisalto semble ne pas s'ètre effectué correctement. "
                   "Souhaitez-vous charger la sauvegarde automatique du dernier travail en cours ?");
const QString kVersionCaption = QStringLiteral("Brisalto v2.2");

class InitialiseTest : public ::testing::Test {
protected:
    InitialiseTest() {
        app.settings.Wire(settings);
        app.view.Wire(view);
    }

    // Leaves every value the reset touches away from its reset value.
    void Scramble() {
        app.core.CurrentFile = QStringLiteral("/tmp/x.bsl");
        app.core.Dirty = true;
        app.core.SaveCancelled = true;
        app.core.Interactive = false;
        app.core.UndoEnabled = false;
        app.core.BackupTicks = 77;
        app.core.ScoreLoaded = true;
        app.core.EditFocus = false;
        app.core.ImportBusy = true;
        NoteBufferRecord& b = app.editor.NoteBuffer;
        b = {5, 3,  QStringLiteral("4"), 2,   3, true, true, true, QStringLiteral("la"),
             2, 12, QStringLiteral("C"), true};
        app.editor.EditBlink = 1;
        app.score.CurrentNote = 40;
        app.score.TimeSigBeats = 3;
        app.score.TimeSigUnit = 8;
        app.score.Tempo = 90;
        app.score.StrongBeatEighths = 3;
        app.score.KeySharps.fill(true);
        app.score.KeyFlats.fill(true);
        app.display.FirstVisibleLine = 4;
        app.draw.PenWidth = 4;
        app.draw.StemPenWidth = 8;
        app.display.KeySigY.fill(1);
        for (QString& record : app.score.Partition)
            record = QStringLiteral("2¤9¤4¤1¤");
    }

    // A backup of one note in the program folder; the score is left empty.
    void WriteBackup() {
        app.score.Partition[0] = kDefaultPropertiesRecord;
        app.score.Partition[1] = kDefaultSignatureRecord;
        app.score.Partition[2] = kBackupNote;
        SaveBackup(FilesScopeOf(app));
        app.score.Partition[2].clear();
        view.calls.clear();
    }
    // How many times the backup was loaded since WriteBackup.
    int Loads() const { return int(view.calls.count(QStringLiteral("SetCaption Copie de sauvegarde"))); }

    static inline const QString kBackupNote = QStringLiteral("2¤12¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    MemorySettings settings = MemorySettings::WithDefaults();
    FakePrompts prompts;
    FakeFileDialogs dialogs;
    FakeMainView view;
    QTemporaryDir folder;
    Application app{folder.path(), prompts, dialogs};
};

TEST_F(InitialiseTest, ResetGivesEveryStateValueItsResetValue) {
    Scramble();
    InitialiseState(app, false);

    const CoreState& core = app.core;
    EXPECT_TRUE(core.CurrentFile.isEmpty());
    EXPECT_FALSE(core.Dirty);
    EXPECT_FALSE(core.SaveCancelled);
    EXPECT_TRUE(core.Interactive);
    EXPECT_TRUE(core.UndoEnabled);
    EXPECT_EQ(core.BackupTicks, 0);
    EXPECT_FALSE(core.ScoreLoaded);
    EXPECT_TRUE(core.EditFocus);
    EXPECT_FALSE(core.ImportBusy);

    const NoteBufferRecord& b = app.editor.NoteBuffer;
    EXPECT_EQ(b.Kind, 2);
    EXPECT_EQ(b.Position, 10);
    EXPECT_TRUE(b.Holes.isEmpty());
    EXPECT_EQ(b.Breath, 0);
    EXPECT_EQ(b.Accidental, 0);
    EXPECT_FALSE(b.Dotted);
    EXPECT_FALSE(b.Rest);
    EXPECT_FALSE(b.Triplet);
    EXPECT_TRUE(b.Text.isEmpty());
    EXPECT_EQ(b.Effect, 0);
    EXPECT_EQ(b.BarLine, 0);
    EXPECT_TRUE(b.Chord.isEmpty());
    EXPECT_FALSE(b.Slur);
    EXPECT_EQ(app.editor.EditBlink, 0);

    EXPECT_EQ(app.score.CurrentNote, 1);
    EXPECT_EQ(app.score.TimeSigBeats, 4);
    EXPECT_EQ(app.score.TimeSigUnit, 4);
    EXPECT_EQ(app.score.Tempo, 120);
    EXPECT_EQ(app.score.StrongBeatEighths, 2);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(app.score.KeySharps[i]) << i;
        EXPECT_FALSE(app.score.KeyFlats[i]) << i;
    }
    EXPECT_EQ(app.display.FirstVisibleLine, 0);
    EXPECT_EQ(app.draw.PenWidth, 1);
    EXPECT_EQ(app.draw.StemPenWidth, 1);
    const std::array<int16_t, 8> keySigY{0, 360, 540, 300, 480, 660, 420, 600};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(app.display.KeySigY[i], keySigY[i]) << i;
}

TEST_F(InitialiseTest, ResetLeavesOnlyTheTwoDefaultRecords) {
    Scramble();
    InitialiseState(app, false);

    ASSERT_EQ(app.score.Partition.size(), 5001u);
    EXPECT_EQ(app.score.Partition[0], QStringLiteral("Nouveau titre¤Auteur¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    EXPECT_EQ(app.score.Partition[1], QStringLiteral("10¤4¤4¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤¤"));
    int filled = 0;
    for (int i = 2; i <= 5000; ++i)
        filled += app.score.Partition[i].isEmpty() ? 0 : 1;
    EXPECT_EQ(filled, 0);
}

TEST_F(InitialiseTest, DisplayValuesComeFromTheSettings) {
    const std::pair<int, QString> values[] = {
        {DefaultBeatWidth, QStringLiteral("180")},
        {LineHeightSetting, QStringLiteral("3100")},
        {LeftMarginSetting, QStringLiteral("410")},
        {RightMarginSetting, QStringLiteral("620")},
        {TopMarginSetting, QStringLiteral("35")},
        {BottomMarginSetting, QStringLiteral("45")},
        {ShowBarNumbersSetting, QStringLiteral("Vrai")},
        {TabDigitColorSetting, QStringLiteral("255")},
        {TabArrowColorSetting, QStringLiteral("16711680")},
        {EffectColorSetting, QStringLiteral("65280")},
        {ChordTextColorSetting, QStringLiteral("8421504")},
        {BarNumberColorSetting, QStringLiteral("16777215")},
        {NotationTypeSetting, QStringLiteral("2")},
        {RepaintOnChangeSetting, QStringLiteral("0")},
    };
    for (const auto& [index, value] : values)
        settings.Set(index, value);

    InitialiseState(app, false);

    EXPECT_EQ(app.score.BeatWidth, 180);
    const DisplayState& d = app.display;
    EXPECT_EQ(d.LineHeight, 3100);
    EXPECT_EQ(d.LeftMargin, 410);
    EXPECT_EQ(d.RightMargin, 620);
    EXPECT_EQ(d.TopMargin, 35);
    EXPECT_EQ(d.BottomMargin, 45);
    EXPECT_TRUE(d.ShowBarNumbers);
    EXPECT_EQ(d.TabDigitColor, 255);
    EXPECT_EQ(d.TabArrowColor, 16711680);
    EXPECT_EQ(d.EffectColor, 65280);
    EXPECT_EQ(d.ChordTextColor, 8421504);
    EXPECT_EQ(d.BarNumberColor, 16777215);
    EXPECT_EQ(d.NotationType, 2);
    EXPECT_EQ(d.RepaintOnChange, 0);
}

TEST_F(InitialiseTest, AnUnreadableSettingSkipsItsStepAndTheResetGoesOn) {
    settings.Set(LineHeightSetting, QStringLiteral("haut"));
    settings.Set(LeftMarginSetting, QString());
    settings.Set(TabDigitColorSetting, QStringLiteral("rouge"));
    app.display.LineHeight = 2700;
    app.display.LeftMargin = 333;
    app.display.TabDigitColor = 42;
    app.score.Partition[5] = QStringLiteral("2¤9¤");

    InitialiseState(app, false);

    EXPECT_EQ(app.display.LineHeight, 2700);
    EXPECT_EQ(app.display.LeftMargin, 333);
    EXPECT_EQ(app.display.TabDigitColor, 42);
    EXPECT_EQ(app.display.RightMargin, 550);
    EXPECT_TRUE(app.score.Partition[5].isEmpty());
    EXPECT_TRUE(app.core.UndoEnabled);
    EXPECT_EQ(view.caption, kVersionCaption);
}

TEST_F(InitialiseTest, RunsWithoutSettingsOrWindow) {
    app.settings.Unwire();
    app.view.Unwire();
    // A failed read of the crash marker is not "OK": the backup is offered.
    prompts.QueueAnswer(AnswerNo);
    InitialiseState(app, true);
    EXPECT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(app.score.Partition[1], kDefaultSignatureRecord);
    EXPECT_TRUE(app.core.UndoEnabled);
}

TEST_F(InitialiseTest, RegistersTheFileTypesUnlessSetting35IsOk) {
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("OK"), 0}, {QString(), 1}, {QStringLiteral("ok"), 1}, {QStringLiteral("NON"), 1}};
    for (const auto& [value, expected] : cases) {
        int calls = 0;
        app.hooks.RegisterFileTypes = [&calls] { ++calls; };
        settings.Set(FileTypesRegistered, value);
        InitialiseState(app, false);
        EXPECT_EQ(calls, expected) << value.toStdString();
    }
}

// A registration done by an earlier version is looked at again at each start, never at a new score.
TEST_F(InitialiseTest, AStartWithSetting35OkTakesBackEarlierFileTypes) {
    const struct {
        QString setting;
        bool AtStartup;
        int expected;
    } cases[] = {{QStringLiteral("OK"), true, 1}, {QStringLiteral("OK"), false, 0}, {QString(), true, 0}};
    for (const auto& c : cases) {
        int calls = 0;
        app.hooks.RemoveEarlierFileTypes = [&calls] { ++calls; };
        settings.Set(FileTypesRegistered, c.setting);
        settings.Set(CleanExit, QStringLiteral("OK"));
        InitialiseState(app, c.AtStartup);
        EXPECT_EQ(calls, c.expected) << c.setting.toStdString() << " " << c.AtStartup;
    }
}

// What the reset asks of the services, named by the step that asks it, with whether undo was on: the model
// panel (the model emptied), the MIDI instrument read (the working tables emptied) and the File menu's
// recent entries.
class ResetSteps {
public:
    explicit ResetSteps(const Application& app) : app_(app) {}
    void Note(const QString& step) {
        const QString entry = step + (app_.core.UndoEnabled ? " undo-on" : " undo-off");
        if (order.isEmpty() || order.last() != entry)
            order << entry;
    }
    QStringList order;

private:
    const Application& app_;
};

class StepView : public FakeMainView {
public:
    explicit StepView(ResetSteps& steps) : steps_(steps) {}
    void SetStatusPanel(int panel, const QString& text) override {
        if (panel == kModelPanel)
            steps_.Note(QStringLiteral("ResetModel"));
        FakeMainView::SetStatusPanel(panel, text);
    }

private:
    ResetSteps& steps_;
};

class StepSettings : public MemorySettings {
public:
    StepSettings(const MemorySettings& settings, ResetSteps& steps)
        : MemorySettings(settings), steps_(steps) {}
    LooseValue ExtractParamètre(int index) override {
        if (index == MainInstrument)
            steps_.Note(QStringLiteral("ResetWorkingTables"));
        return MemorySettings::ExtractParamètre(index);
    }

private:
    ResetSteps& steps_;
};

class StepRecentMenu : public RecentMenuView {
public:
    explicit StepRecentMenu(ResetSteps& steps) : steps_(steps) {}
    void ShowRecentEntry(int, const QString&, bool) override {
        steps_.Note(QStringLiteral("RefreshRecentMenu"));
    }

private:
    ResetSteps& steps_;
};

TEST_F(InitialiseTest, SubsystemsAreResetWhileUndoIsOff) {
    for (const bool atStartup : {false, true}) {
        ResetSteps steps(app);
        StepView stepView(steps);
        StepSettings stepSettings(settings, steps);
        StepRecentMenu recentMenu(steps);
        app.view.Wire(stepView);
        app.settings.Wire(stepSettings);
        app.recentMenu.Wire(recentMenu);
        app.hooks.RegisterFileTypes = [&steps] { steps.Note(QStringLiteral("RegisterFileTypes")); };
        app.hooks.UpdateEditToolbar = [&steps] { steps.Note(QStringLiteral("UpdateEditToolbar")); };
        stepSettings.Set(FileTypesRegistered, QString());
        stepSettings.Set(CleanExit, QStringLiteral("OK"));
        app.core.UndoEnabled = true;

        InitialiseState(app, atStartup);

        // The model stays from score to score; only the start-up empties it.
        QStringList expected{"RegisterFileTypes undo-on"};
        if (atStartup)
            expected << "ResetModel undo-off";
        expected << "ResetWorkingTables undo-off"
                 << "RefreshRecentMenu undo-off"
                 << "UpdateEditToolbar undo-off";
        EXPECT_EQ(steps.order, expected) << atStartup;
        EXPECT_TRUE(app.core.UndoEnabled);
        app.view.Wire(view);
        app.settings.Wire(settings);
        app.recentMenu.Unwire();
    }
}

TEST_F(InitialiseTest, TheAssistantSwitchesFollowSettings15_16And18) {
    struct Case {
        QString autoTab, autoNote, modelBuild;
        bool tab, note, build;
    };
    const Case cases[] = {
        {"Faux", "Faux", "Faux", false, false, false},
        {"Vrai", "Faux", "Vrai", true, false, true},
        {"Faux", "Vrai", "Faux", false, true, false},
        {"True", "False", "-1", true, false, true},
        {"", "", "", false, false, false},
    };
    for (const Case& c : cases) {
        settings.Set(AutoTabOnSetting, c.autoTab);
        settings.Set(AutoNoteOnSetting, c.autoNote);
        settings.Set(ModelBuildOnSetting, c.modelBuild);
        std::optional<std::tuple<bool, bool, bool>> shown;
        app.hooks.ShowAssistantSwitches = [&shown](bool t, bool n, bool b) {
            shown = std::make_tuple(t, n, b);
        };
        InitialiseState(app, false);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(*shown, std::make_tuple(c.tab, c.note, c.build)) << c.autoTab.toStdString();
    }
}

TEST_F(InitialiseTest, CaptionAndVersionPanelAfterEveryReset) {
    for (const bool atStartup : {false, true}) {
        view = FakeMainView();
        InitialiseState(app, atStartup);
        EXPECT_EQ(view.caption, kVersionCaption);
        EXPECT_EQ(view.statusPanels[1], QStringLiteral("Brisalto v 2.2"));
        EXPECT_EQ(VersionCaption(), kVersionCaption);
    }
}

TEST_F(InitialiseTest, VolumeLabelShowsSetting45) {
    settings.Set(Volume, QStringLiteral("73"));
    InitialiseState(app, false);
    EXPECT_EQ(view.volumeLabel, QStringLiteral("73"));
}

TEST_F(InitialiseTest, VirtualHarmonicaOpensWhenSetting46IsTrue) {
    struct Case {
        QString setting;
        bool atStartup;
        bool shown;
    };
    const Case cases[] = {{"Vrai", true, true}, {"Vrai", false, true}, {"Faux", true, false}};
    for (const Case& c : cases) {
        settings.Set(ShowVirtualHarmonica, c.setting);
        settings.Set(CleanExit, QStringLiteral("OK"));
        std::vector<bool> opened;
        app.hooks.ShowVirtualHarmonica = [&opened](bool atStartup) { opened.push_back(atStartup); };
        InitialiseState(app, c.atStartup);
        EXPECT_EQ(app.core.HarmoShown, c.shown);
        EXPECT_EQ(opened, c.shown ? std::vector<bool>{c.atStartup} : std::vector<bool>{});
    }
}

TEST_F(InitialiseTest, ACleanPreviousExitAsksNothingAndMarksTheRun) {
    WriteBackup();
    InitialiseState(app, true);
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_EQ(Loads(), 0);
    EXPECT_TRUE(app.score.Partition[2].isEmpty());
    EXPECT_EQ(settings.Value(CleanExit), QStringLiteral("OPEN"));
}

TEST_F(InitialiseTest, AnUncleanExitOffersTheBackup) {
    struct Case {
        QString marker;
        int answer;
        int loads;
    };
    const Case cases[] = {
        {"OPEN", AnswerYes, 1}, {"OPEN", AnswerNo, 0}, {"", AnswerYes, 1}, {"ok", AnswerNo, 0}};
    for (const Case& c : cases) {
        settings.Set(CleanExit, c.marker);
        prompts.ClearRecord();
        prompts.QueueAnswer(c.answer);
        WriteBackup();

        InitialiseState(app, true);

        ASSERT_EQ(prompts.Asked().size(), 1u) << c.marker.toStdString();
        const AskedPrompt& asked = prompts.Asked().front();
        EXPECT_EQ(asked.text, kRecoveryQuestion);
        EXPECT_EQ(asked.title, QStringLiteral("Brisalto"));
        EXPECT_EQ(asked.buttons, PromptButtons::YesNo);
        EXPECT_EQ(asked.icon, PromptIcon::Error);
        EXPECT_EQ(Loads(), c.loads);
        EXPECT_EQ(app.score.Partition[2], c.loads ? kBackupNote : QString()) << c.marker.toStdString();
        EXPECT_EQ(app.core.LastAnswer, c.answer);
        EXPECT_EQ(settings.Value(CleanExit), QStringLiteral("OPEN"));
    }
}

TEST_F(InitialiseTest, OnlyStartUpAsksAndTouchesTheCrashMarker) {
    settings.Set(CleanExit, QStringLiteral("OPEN"));
    settings.Set(ShowQuickOpen, QStringLiteral("Vrai"));
    InitialiseState(app, false);
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_TRUE(settings.Changes().empty());
    EXPECT_FALSE(view.calls.join('\n').contains(QStringLiteral("ShowQuickOpen")));
}

TEST_F(InitialiseTest, StartUpRestoresTheQuickOpenPane) {
    settings.Set(ShowQuickOpen, QStringLiteral("Vrai"));
    settings.Set(QuickOpenFolder, QStringLiteral("/home/u/partitions"));
    InitialiseState(app, true);
    EXPECT_TRUE(view.quickOpenVisible);
    EXPECT_EQ(view.quickOpenFolder, QStringLiteral("/home/u/partitions"));
}

TEST(InitialiseRecoveryTest, YesLoadsTheBackupAndTheVersionCaptionFollows) {
    TestApp t;
    t.app.score.Partition[0] = QStringLiteral("Sauvée¤Moi¤");
    t.app.score.Partition[2] = QStringLiteral("3¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    SaveScore(FilesScopeOf(t.app), t.Path(QStringLiteral("backup.bsl")), true);
    const std::vector<QString> saved = t.app.score.Partition;
    t.app.settings->ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    t.prompts.QueueAnswer(AnswerYes);

    InitialiseState(t.app, true);

    EXPECT_EQ(t.app.score.Partition, saved);
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_FALSE(t.app.core.Dirty);
    EXPECT_EQ(t.view.caption, kVersionCaption);
    const qsizetype backupCaption = t.view.calls.indexOf(QStringLiteral("SetCaption Copie de sauvegarde"));
    const qsizetype versionCaption =
        t.view.calls.lastIndexOf(QStringLiteral("SetCaption ") + kVersionCaption);
    EXPECT_GE(backupCaption, 0);
    EXPECT_GT(versionCaption, backupCaption);
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));
}

TEST(InitialiseRecoveryTest, NoLeavesAnEmptyUnloadedScore) {
    TestApp t;
    t.app.score.Partition[2] = QStringLiteral("3¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    SaveScore(FilesScopeOf(t.app), t.Path(QStringLiteral("backup.bsl")), true);
    t.app.settings->ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    t.prompts.QueueAnswer(AnswerNo);

    InitialiseState(t.app, true);

    EXPECT_FALSE(t.app.core.ScoreLoaded);
    EXPECT_TRUE(t.app.score.Partition[2].isEmpty());
    EXPECT_EQ(t.app.score.Partition[0], kDefaultPropertiesRecord);
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));
}

TEST(HintTest, HintTexts) {
    const std::pair<int, QString> cases[] = {
        {1, "Cliquer sur le menu Fichier/Nouveau pour créer une nouvelle partition."},
        {2, "Séléctionnez la position de la note avec les flèches du clavier. "},
        {3, "Appuyer sur les touches numériques de clavier pour définir le trou à jouer."},
        {4, "Appuyer sur la barre espace plusieurs fois pour définir la flèche. (Haut = souffler, Bas = "
            "aspirer)"},
        {5, "Cliquez sur le bouton 'Ok' ou appuyer sur Entrer pour valider la note."},
        {100, "Sauvegarde automatique effectué !"},
        {0, ""},
        {6, ""},
        {99, ""},
        {101, "Échec de la sauvegarde automatique ! Vérifiez que le disque n'est pas plein ou protégé en "
              "écriture."},
        {102, ""},
        {-1, ""},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(HintText(code), text) << code;
}

TEST(HintTest, ShowHintWritesTheSecondPanel) {
    FakePrompts prompts;
    FakeFileDialogs dialogs;
    FakeMainView view;
    Application app(QString(), prompts, dialogs);
    app.view.Wire(view);
    view.statusPanels[1] = QStringLiteral("Brisalto v 2.2");
    ShowHint(*app.view, 3);
    EXPECT_EQ(view.statusPanels[2], HintText(3));
    ShowHint(*app.view, 7);
    EXPECT_TRUE(view.statusPanels[2].isEmpty());
    EXPECT_EQ(view.statusPanels[1], QStringLiteral("Brisalto v 2.2"));
}

TEST(InstrumentCodeTest, LeadingNumberInTwoHexDigits) {
    const std::pair<QString, QString> cases[] = {
        {"23 - HARMONICA", "17"},
        {"01 - Piano Acoustique 1", "01"},
        {"110 - Cornemuse", "6E"},
        {"105 - Sitar", "69"},
        {"26 - Guitare accoustique acier", "1A"},
        {"9", "09"},
        {"", ""},
        {"Piano", ""},
    };
    for (const auto& [setting, code] : cases)
        EXPECT_EQ(InstrumentCode(setting), code) << setting.toStdString();
}

} // namespace

// The file a full disk left empty: the editor starts with the delivered display values, and says once
// that its settings are damaged.
TEST(InitialiseDamagedSettingsTest, AnEmptySettingsFileGivesTheDeliveredValuesAndCode25Once) {
    TestApp t;
    t.WriteFile(QStringLiteral("Param.rtf"), QByteArray());
    t.app.display.LineHeight = 0;
    t.app.display.ShowBarNumbers = false;

    InitialiseState(t.app, true);

    EXPECT_EQ(t.app.display.LineHeight, 2300);
    EXPECT_TRUE(t.app.display.ShowBarNumbers);
    EXPECT_EQ(t.app.display.LeftMargin, 300);
    std::vector<QString> titles;
    for (const auto& asked : t.prompts.Asked()) {
        titles.push_back(asked.title);
    }
    EXPECT_EQ(titles, std::vector<QString>{QStringLiteral("Brisalto - Erreur #25")});
}
