// Re-tabulation of a score: for the model in memory, and for another harmonica built by the wizard,
// with its one undo copy, its wait window and the assistant switches put back.
#include "app/editor_scope_of.h"
#include "app/retab_commands.h"
#include "core/event_record.h"
#include "core/score.h"
#include "editor/undo.h"
#include "models/wizard.h"
#include "support/test_app.h"
#include "wizard_test_support.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The wait window and the wizard, recorded; the wizard runs `wizard` (cancelled when it is empty).
class FakeRetabWindows : public RetabWindows {
public:
    explicit FakeRetabWindows(Application& app) : app_(app) {}
    void OpenWait(const QString& caption, const QString& label) override {
        calls.push_back("OpenWait " + caption + "|" + label);
    }
    void SetWaitProgress(int percent) override { progress.push_back(percent); }
    void CloseWait() override { calls.push_back("CloseWait"); }
    void RunWizard() override {
        calls.push_back("RunWizard");
        if (wizard) {
            wizard(app_);
        } else {
            app_.core.SaveCancelled = true;
        }
    }

    std::function<void(Application&)> wizard;
    QStringList calls;
    QList<int> progress;

private:
    Application& app_;
};

// The wizard's choices for a G harmonica: delivered Richter, key G, the "Sol" of index 6 on hole 4 blown.
void ChooseRichterInG(Application& app) {
    WizardBoxes boxes;
    boxes.accordageList = ListTunings(DeliveredModelsFolder());
    boxes.cmbAccordage = QStringLiteral("Richter");
    boxes.cmbTona = QStringLiteral("G");
    boxes.scrNRefer = 6;
    WizardState state;
    RefreshWizard(state, boxes, QStringLiteral(BRIS_SOURCE_DIR "/data"), app.prompts);
    boxes.cmbNoteRefer = QStringLiteral("4 soufflé");
    app.core.SaveCancelled = !BuildModel(app.model, state, boxes, app.prompts);
}

// A tune in G written for a harmonica in C, with every field the commit carries: text, chords, bar lines,
// dots, slurs, a bend, a wah-wah, a rest, a note of the key's F sharp and an F natural.
const char* const kTune[] = {
    "2¤12¤3¤1¤0¤Faux¤Faux¤Faux¤Intro¤0¤0¤G¤Faux¤", // G
    "3¤11¤3¤2¤0¤Faux¤Faux¤Faux¤¤1¤0¤¤Faux¤",       // A, 3 draw bent
    "3¤10¤3¤2¤0¤Faux¤Faux¤Faux¤¤2¤1¤¤Faux¤",       // B with a wah-wah, bar line
    "2¤9¤4¤1¤0¤Vrai¤Faux¤Faux¤¤0¤0¤C¤Vrai¤",       // C dotted, slurred
    "4¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤3¤0¤¤Faux¤",        // D with a slide
    "4¤7¤5¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",        // E
    "2¤6¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",         // F sharp of the key, no tablature on the C harmonica
    "1¤5¤6¤1¤0¤Faux¤Faux¤Faux¤¤0¤23¤D7¤Faux¤",     // G, end of phrase repeated twice
    "2¤15¤¤0¤0¤Faux¤Vrai¤Faux¤¤0¤0¤¤Faux¤",        // quarter rest
    "2¤6¤9¤1¤3¤Faux¤Faux¤Faux¤¤1¤0¤¤Faux¤",        // F natural, 9 blow bent on the C harmonica
};

// The same tune on the G harmonica: holes, breath and bend from the wizard's model, the rest unchanged.
const char* const kTuneInG[] = {
    "2¤12¤4¤1¤0¤Faux¤Faux¤Faux¤Intro¤0¤0¤G¤Faux¤",
    "3¤11¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",
    "3¤10¤5¤1¤0¤Faux¤Faux¤Faux¤¤2¤1¤¤Faux¤",
    "2¤9¤5¤2¤0¤Vrai¤Faux¤Faux¤¤0¤0¤C¤Vrai¤",
    "4¤8¤6¤1¤0¤Faux¤Faux¤Faux¤¤3¤0¤¤Faux¤",
    "4¤7¤6¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",
    "2¤6¤7¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",
    "1¤5¤7¤1¤0¤Faux¤Faux¤Faux¤¤0¤23¤D7¤Faux¤",
    "2¤15¤2¤2¤0¤Faux¤Vrai¤Faux¤¤0¤0¤¤Faux¤",
    // The G harmonica has no F natural in that octave (10 blow bent twice is an octave above it): no
    // tablature, and the bend goes with it.
    "2¤6¤¤0¤3¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",
};

constexpr int kTuneLength = sizeof(kTune) / sizeof(kTune[0]);

class Retab : public testing::Test {
protected:
    Retab() : windows(t.app) {
        ScoreState& score = t.app.score;
        score.Partition[0] = QStringLiteral("Gigue¤Trad¤¤G¤¤¤¤");
        score.Partition[1] = QStringLiteral("10¤4¤4¤1000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤");
        score.KeySharps[1] = true;
        for (int i = 0; i < kTuneLength; ++i)
            score.Partition[2 + i] = QString::fromUtf8(kTune[i]);
        score.CurrentNote = 4;
        before = score.Partition;
    }

    QStringList Events() const {
        QStringList events;
        for (int i = 2; i < 2 + kTuneLength + 1; ++i)
            events.push_back(t.app.score.Partition[i]);
        return events;
    }
    static QStringList Texts(const char* const* records) {
        QStringList texts;
        for (int i = 0; i < kTuneLength; ++i)
            texts.push_back(QString::fromUtf8(records[i]));
        texts.push_back(QString());
        return texts;
    }

    TestApp t;
    FakeRetabWindows windows;
    std::vector<QString> before;
};

TEST_F(Retab, AnotherHarmonicaRetabsTheTuneForGAndOneUndoGivesItBack) {
    windows.wizard = ChooseRichterInG;
    MenuRetab(t.app, windows);
    EXPECT_EQ(t.app.model.ModelKey, "G");
    EXPECT_EQ(Events(), Texts(kTuneInG));
    EXPECT_EQ(t.app.score.Partition[0], before[0]);
    EXPECT_EQ(t.app.score.Partition[1], before[1]);
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(t.app.core.UndoEnabled);
    EXPECT_TRUE(t.prompts.Asked().empty()); // no question on this path
    RestoreUndo(EditorScopeOf(t.app));
    EXPECT_EQ(t.app.score.Partition, before);
}

TEST_F(Retab, AnotherHarmonicaSavesTheBackupFirst) {
    windows.wizard = [this](Application& app) {
        EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("backup.bsl"))));
        ChooseRichterInG(app);
    };
    MenuRetab(t.app, windows);
    EXPECT_EQ(windows.calls.front(), "RunWizard");
}

TEST_F(Retab, CancelledWizardLeavesTheScoreAndTakesNoUndoCopy) {
    MenuRetab(t.app, windows);
    EXPECT_EQ(windows.calls, QStringList{"RunWizard"});
    EXPECT_EQ(t.app.score.Partition, before);
    EXPECT_FALSE(t.app.editOps.UndoTaken);
    EXPECT_FALSE(t.app.core.Dirty);
}

TEST_F(Retab, CurrentModelAsksFirstAndNoLeavesEverything) {
    t.prompts.QueueAnswer(AnswerNo);
    MenuRetabCurrent(t.app, windows);
    // The backup is written before the question.
    EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("backup.bsl"))));
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].text, kRetabQuestion);
    EXPECT_EQ(t.prompts.Asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(t.prompts.Asked()[0].icon, PromptIcon::Question);
    EXPECT_EQ(t.app.score.Partition, before);
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_FALSE(t.app.editOps.UndoTaken);
}

TEST_F(Retab, CurrentModelRetabsAndPutsTheSwitchesBack) {
    ChooseRichterInG(t.app);
    const struct {
        bool autoTab;
        bool autoNote;
    } switches[] = {{false, false}, {false, true}, {true, false}};
    for (const auto& s : switches) {
        SCOPED_TRACE(testing::Message() << s.autoTab << s.autoNote);
        t.app.score.Partition = before;
        t.app.model.AutoTabOn = s.autoTab;
        t.app.model.AutoNoteOn = s.autoNote;
        const AssistantMenuEntries menu = t.app.model.menu;
        t.prompts.QueueAnswer(AnswerYes);
        MenuRetabCurrent(t.app, windows);
        EXPECT_EQ(Events(), Texts(kTuneInG));
        EXPECT_EQ(t.app.model.AutoTabOn, s.autoTab);
        EXPECT_EQ(t.app.model.AutoNoteOn, s.autoNote);
        EXPECT_EQ(t.app.model.menu.autoTabCaption, menu.autoTabCaption);
        EXPECT_EQ(t.app.model.menu.autoNoteCaption, menu.autoNoteCaption);
        EXPECT_EQ(t.app.model.menu.autoTabChecked, menu.autoTabChecked);
        EXPECT_EQ(t.app.model.menu.autoNoteChecked, menu.autoNoteChecked);
        RestoreUndo(EditorScopeOf(t.app));
        EXPECT_EQ(t.app.score.Partition, before);
    }
}

TEST_F(Retab, EmptyModelTakesEveryTablatureAwayButWahWahAndSlide) {
    t.prompts.QueueAnswer(AnswerYes);
    MenuRetabCurrent(t.app, windows);
    const QStringList events = Events();
    for (int i = 0; i < kTuneLength; ++i) {
        SCOPED_TRACE(i);
        QStringList fields = QString::fromUtf8(kTune[i]).split(QChar(0x00A4));
        fields[2].clear();
        fields[3] = QStringLiteral("0");
        if (fields[9] == "1")
            fields[9] = QStringLiteral("0");
        EXPECT_EQ(events[i], fields.join(QChar(0x00A4)));
    }
}

TEST_F(Retab, WaitWindowAndProgress) {
    ChooseRichterInG(t.app);
    RetabScore(t.app, windows);
    EXPECT_EQ(windows.calls,
              (QStringList{"OpenWait Opération en cours...| ReTab de la partition...", "CloseWait"}));
    // Records 2..11 of a score ending at 12.
    EXPECT_EQ(windows.progress, (QList<int>{16, 25, 33, 41, 50, 58, 66, 75, 83, 91}));
    EXPECT_FALSE(t.app.core.ImportBusy);
    // The score is drawn again and the cursor goes back to the note it stood on (record 4), whose new
    // tablature the buffer takes.
    EXPECT_EQ(t.view.CursorSteps().mid(t.view.CursorSteps().size() - 2),
              (QStringList{"RedrawScore", "SelectNote 4 shown"}));
    EXPECT_EQ(t.app.score.CurrentNote, 4);
    EXPECT_EQ(t.app.editor.NoteBuffer.Holes, RecordFields(t.app.score.Partition[4]).Text(2));
}

TEST_F(Retab, EmptyScoreOpensAndClosesTheWaitWindowOnly) {
    for (int i = 2; i < kRecordCount; ++i)
        t.app.score.Partition[i].clear();
    const std::vector<QString> empty = t.app.score.Partition;
    RetabScore(t.app, windows);
    EXPECT_EQ(t.app.score.Partition, empty);
    EXPECT_TRUE(windows.progress.isEmpty());
    EXPECT_EQ(windows.calls.size(), 2);
}

} // namespace
