// The wizard window fCreaMod offscreen: the tunings it lists, the boxes that refresh it, the model it
// builds or leaves, and "Retabler pour un autre harmonica" through it.
#include "app/editor_scope_of.h"
#include "app/models_scope_of.h"
#include "app/retab_commands.h"
#include "editor/undo.h"
#include "models/ui/retab_windows.h"
#include "models/ui/wizard_window.h"
#include "support/hostile_files.h"
#include "support/test_app.h"
#include "support/ui/spin_steps.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString Cell(const ModelState& model, int s, int row) {
    return model.ModelTable[kHolesField][row][s] + "/" + model.ModelTable[kBreathField][row][s] + "/" +
           model.ModelTable[kBendField][row][s];
}

QStringList Items(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.push_back(box->itemText(i));
    return items;
}

class WizardWindow : public testing::Test {
protected:
    WizardWindow() {
        QDir(t.folder.path()).mkdir(QStringLiteral("Modèles"));
        const QDir delivered(QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles"));
        for (const QString& name : delivered.entryList({QStringLiteral("*.md")}, QDir::Files))
            QFile::copy(delivered.filePath(name), t.Path(QStringLiteral("Modèles/") + name));
        t.app.model.ModelTable[kHolesField][1][9] = QStringLiteral("9");
    }

    fCreaMod* OpenWizard() {
        auto* wizard = new fCreaMod(ModelWizardScopeOf(t.app), &main);
        wizard->Open();
        return wizard;
    }

    // Richter in C, the "Do" of index 9 on hole 4 blown.
    static void ChooseRichterInC(fCreaMod* wizard) {
        wizard->cmbAccordage->setCurrentText(QStringLiteral("Richter"));
        wizard->cmbTona->setCurrentText(QStringLiteral("C"));
        wizard->scrNRefer->setValue(9);
        wizard->cmbNoteRefer->setCurrentText(QStringLiteral("4 soufflé"));
    }

    TestApp t;
    QWidget main;
};

TEST_F(WizardWindow, OpensOnTheFirstTuningInC) {
    t.app.model.ModelName = QStringLiteral("Richter");
    t.app.model.ModelKey = QStringLiteral("G");
    t.app.model.ModelHoles = 12;
    QPointer<fCreaMod> wizard = OpenWizard();
    EXPECT_EQ(wizard->windowTitle(), "Création d'un modèle d'harmonica");
    EXPECT_EQ(Items(wizard->cmbAccordage),
              (QStringList{"Country", "Melody Maker", "Natural Minor", "Paddy Richter", "Richter"}));
    EXPECT_EQ(wizard->cmbAccordage->currentText(), "Country");
    EXPECT_EQ(Items(wizard->cmbTona),
              (QStringList{"G", "Ab", "A", "Bb", "B", "C", "Db", "D", "Eb", "E", "F", "F#"}));
    EXPECT_EQ(wizard->cmbTona->currentText(), "C");
    EXPECT_EQ(wizard->txtNbTrous->text(), "10");
    EXPECT_EQ(wizard->scrNRefer->value(), 8);
    EXPECT_EQ(wizard->lblNRefer->text(), "B");
    EXPECT_EQ(Items(wizard->cmbNoteRefer), (QStringList{"3 aspiré", "7 aspiré", "10 soufflé + tirer"}));
    // The loaded model keeps its name, key and holes until a model is built.
    EXPECT_EQ(t.app.model.ModelName, "Richter");
    EXPECT_EQ(t.app.model.ModelKey, "G");
    EXPECT_EQ(t.app.model.ModelHoles, 12);
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_EQ(wizard->pctHarmo->Drawing().holes.size(), 10u);
    EXPECT_EQ(wizard->width(), 5430 / 15);
    wizard->close();
}

TEST_F(WizardWindow, CreatesTheModelAndReportsDone) {
    QPointer<fCreaMod> wizard = OpenWizard();
    ChooseRichterInC(wizard);
    EXPECT_EQ(Items(wizard->cmbNoteRefer),
              (QStringList{"1 soufflé", "4 soufflé", "7 soufflé", "10 soufflé"}));
    t.app.core.SaveCancelled = true;
    QTest::mouseClick(wizard->cmdCreer, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wizard.isNull());
    EXPECT_FALSE(t.app.core.SaveCancelled);
    EXPECT_EQ(Cell(t.app.model, 9, 1), "4/1/0");
    EXPECT_EQ(Cell(t.app.model, 3, 1), "1/2/0");
    EXPECT_EQ(Cell(t.app.model, 13, 1), "6/1/0");
    EXPECT_EQ(t.app.model.ModelName, "Richter");
    EXPECT_EQ(t.app.model.ModelKey, "C");
    EXPECT_EQ(t.app.model.ModelHoles, 10);
    EXPECT_TRUE(t.prompts.Asked().empty());
}

TEST_F(WizardWindow, CreateWithoutReferenceAsksForEveryFieldAndStaysOpen) {
    QPointer<fCreaMod> wizard = OpenWizard();
    ChooseRichterInC(wizard);
    wizard->cmbNoteRefer->setCurrentIndex(-1);
    QTest::mouseClick(wizard->cmdCreer, Qt::LeftButton);
    EXPECT_EQ(t.prompts.Texts(), (std::vector<QString>{"Tous les champs doivent ètre remplis !"}));
    EXPECT_FALSE(wizard.isNull());
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(Cell(t.app.model, 9, 1), "9//");
    wizard->close();
}

TEST_F(WizardWindow, CancelAndCloseBoxLeaveTheModelAsItWas) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        t.app.model.ModelName = QStringLiteral("Country");
        t.app.model.ModelKey = QStringLiteral("D");
        QPointer<fCreaMod> wizard = OpenWizard();
        ChooseRichterInC(wizard);
        wizard->cmbTona->setCurrentText(QStringLiteral("Bb"));
        t.app.core.SaveCancelled = false;
        if (byButton)
            QTest::mouseClick(wizard->cmdAnnuler, Qt::LeftButton);
        else
            wizard->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(wizard.isNull());
        EXPECT_TRUE(t.app.core.SaveCancelled);
        EXPECT_EQ(Cell(t.app.model, 9, 1), "9//");
        EXPECT_EQ(t.app.model.ModelName, "Country");
        EXPECT_EQ(t.app.model.ModelKey, "D");
    }
}

TEST_F(WizardWindow, KeyHoleCountAndReferenceRefreshTheDrawing) {
    QPointer<fCreaMod> wizard = OpenWizard();
    wizard->cmbAccordage->setCurrentText(QStringLiteral("Richter"));
    wizard->cmbTona->setCurrentText(QStringLiteral("G"));
    const TuningDrawing& drawing = wizard->pctHarmo->Drawing();
    ASSERT_EQ(drawing.holes.size(), 10u);
    EXPECT_EQ(drawing.holes[0].labels[2].text, "G");
    EXPECT_EQ(drawing.holes[0].labels[3].text, "A");
    EXPECT_EQ(wizard->pctHarmo->Label(NoteS, 1)->text(), "G");
    EXPECT_EQ(wizard->pctHarmo->Label(NoteAbb, 3)->text(), "E");
    EXPECT_EQ(wizard->pctHarmo->Label(NoteS, 4)->x(), (440 + 3 * 375 + 150) / 15);
    EXPECT_EQ(wizard->pctHarmo->Label(NoteA, 4)->y(), 1320 / 15);
    EXPECT_FALSE(wizard->pctHarmo->Label(NoteS, 11)->isVisibleTo(wizard));
    wizard->txtNbTrous->setText(QStringLiteral("12"));
    EXPECT_EQ(wizard->pctHarmo->Drawing().holes.size(), 12u);
    EXPECT_TRUE(wizard->pctHarmo->Label(NoteS, 12)->isVisibleTo(wizard));
    EXPECT_EQ(wizard->pctHarmo->Label(NoteS, 12)->text(), ".");
    EXPECT_EQ(wizard->width(), 6040 / 15);
    EXPECT_EQ(t.app.model.ModelHoles, 0) << "the model takes the hole count only when built";
    wizard->scrNRefer->setValue(6);
    EXPECT_EQ(wizard->lblNRefer->text(), "G");
    EXPECT_EQ(Items(wizard->cmbNoteRefer),
              (QStringList{"1 soufflé", "4 soufflé", "7 soufflé", "10 soufflé"}));
    wizard->close();
}

TEST_F(WizardWindow, RunModelWizardWaitsUntilTheWizardCloses) {
    QTimer::singleShot(0, &main, [this] {
        auto* wizard = main.findChild<fCreaMod*>(QStringLiteral("fCreaMod"));
        ASSERT_NE(wizard, nullptr);
        ChooseRichterInC(wizard);
        wizard->cmdCreer->click();
    });
    t.app.core.SaveCancelled = true;
    RunModelWizard(ModelWizardScopeOf(t.app), &main);
    EXPECT_FALSE(t.app.core.SaveCancelled);
    EXPECT_EQ(Cell(t.app.model, 9, 1), "4/1/0");
}

TEST_F(WizardWindow, RetabForAnotherHarmonicaThroughTheWizardAndOneUndo) {
    ScoreState& score = t.app.score;
    score.Partition[2] = QStringLiteral("2¤12¤3¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    score.Partition[3] = QStringLiteral("3¤11¤3¤2¤0¤Faux¤Faux¤Faux¤¤1¤0¤¤Faux¤");
    score.Partition[4] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤2¤1¤¤Faux¤");
    const std::vector<QString> before = score.Partition;
    QTimer::singleShot(0, &main, [this] {
        auto* wizard = main.findChild<fCreaMod*>(QStringLiteral("fCreaMod"));
        ASSERT_NE(wizard, nullptr);
        wizard->cmbAccordage->setCurrentText(QStringLiteral("Richter"));
        wizard->cmbTona->setCurrentText(QStringLiteral("G"));
        wizard->scrNRefer->setValue(6);
        wizard->cmbNoteRefer->setCurrentText(QStringLiteral("4 soufflé"));
        wizard->cmdCreer->click();
    });
    QtRetabWindows windows(ModelWizardScopeOf(t.app), &main);
    MenuRetab(t.app, windows);
    EXPECT_EQ(score.Partition[2], "2¤12¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    EXPECT_EQ(score.Partition[3], "3¤11¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    EXPECT_EQ(score.Partition[4], "2¤9¤5¤2¤0¤Faux¤Faux¤Faux¤¤2¤1¤¤Faux¤");
    EXPECT_TRUE(windows.WaitWindow() == nullptr || !windows.WaitWindow()->isVisible());
    RestoreUndo(EditorScopeOf(t.app));
    EXPECT_EQ(score.Partition, before);
}

TEST_F(WizardWindow, WaitWindowOfTheRetab) {
    QtRetabWindows windows(ModelWizardScopeOf(t.app), &main);
    windows.OpenWait(QStringLiteral("Opération en cours..."), QStringLiteral(" ReTab de la partition..."));
    QPointer<fWait> wait = windows.WaitWindow();
    ASSERT_FALSE(wait.isNull());
    EXPECT_TRUE(wait->isVisible());
    EXPECT_EQ(wait->windowTitle(), "Opération en cours...");
    EXPECT_EQ(wait->lblWait->text(), " ReTab de la partition...");
    EXPECT_EQ(wait->Progress->value(), 0);
    windows.SetWaitProgress(41);
    EXPECT_EQ(wait->Progress->value(), 41);
    windows.CloseWait();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(wait.isNull());
}

// The reference note's scroll bar spins like a spin button: up for a higher note, whichever way it is
// taken.
class WizardReferenceSpin : public WizardWindow, public testing::WithParamInterface<SpinStep> {};

TEST_P(WizardReferenceSpin, MovesTheNoteTheWayTheStepPoints) {
    QPointer<fCreaMod> wizard = OpenWizard();
    ASSERT_EQ(wizard->scrNRefer->value(), 8);
    TakeSpinStep(*wizard->scrNRefer, GetParam());
    const int R = 8 + SpinStepDirection(GetParam());
    EXPECT_EQ(wizard->scrNRefer->value(), R);
    // Index 9 is the "Do" (C), index 7 the "La" (A).
    EXPECT_EQ(wizard->lblNRefer->text(), R == 9 ? "C" : "A");
    EXPECT_EQ(wizard->State().R, R);
    wizard->close();
}

INSTANTIATE_TEST_SUITE_P(Steps, WizardReferenceSpin, testing::ValuesIn(kSpinSteps),
                         [](const auto& info) { return SpinStepName(info.param); });

// A tuning that is no document is refused in time: a link to /dev/zero is listed and gives the tuning
// message, a pipe named ".md" is not even listed; the other tunings still load.
struct HostileTuning {
    const char* name;
    bool (*make)(const QString& path);
    bool listed;
};

class WizardHostileTuning : public WizardWindow, public testing::WithParamInterface<HostileTuning> {};

TEST_P(WizardHostileTuning, RefusedInTimeWithTheTuningMessage) {
    const QString path = t.Path(QStringLiteral("Modèles/Accordage.md"));
    ASSERT_TRUE(GetParam().make(path));
    const PipeReleaser releaser(path);
    QElapsedTimer clock;
    clock.start();
    QPointer<fCreaMod> wizard = OpenWizard();
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(Items(wizard->cmbAccordage).contains("Accordage"), GetParam().listed);
    EXPECT_EQ(wizard->cmbAccordage->currentText(), GetParam().listed ? "Accordage" : "Country");
    EXPECT_EQ(t.prompts.Texts().empty(), !GetParam().listed);
    for (const QString& text : t.prompts.Texts())
        EXPECT_EQ(text, "Impossible d'ouvrir le modèle d'accordage !");
    wizard->cmbAccordage->setCurrentText(QStringLiteral("Richter"));
    wizard->scrNRefer->setValue(9);
    EXPECT_TRUE(Items(wizard->cmbNoteRefer).contains("4 soufflé"));
    wizard->close();
}

INSTANTIATE_TEST_SUITE_P(Inputs, WizardHostileTuning,
                         testing::Values(HostileTuning{"Pipe", MakePipe, false},
                                         HostileTuning{"DevZero", MakeLinkToDevZero, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
