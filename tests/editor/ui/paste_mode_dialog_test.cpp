// The paste-mode question fColler offscreen: the mode each answer stores, the close box as "Annuler".
#include "editor/clipboard.h"
#include "editor/edit_ops_state.h"
#include "editor/ui/paste_mode_dialog.h"
#include "support/case_name.h"
#include "support/test_app.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Puts the paste-mode question on screen and checks the mode left in the edit state however the
// question ends. A parameterised test gives each answer through the real buttons or the close box,
// then waits for the dialog to delete itself. Two further tests end it without an answer, by
// destroying its parent and by hiding its window while AskPasteMode is waiting; both have to give
// PasteCancel, or a paste would go ahead that nobody chose.
enum class Answer { Fin, Insérer, Sur, Annuler, CloseBox };

struct AnswerCase {
    Answer answer;
    int16_t mode;
};

class PasteModeDialogTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(PasteModeDialogTest, StoresTheModeOfTheAnswer) {
    TestApp t;
    // No parent owns the dialog and the test never deletes it: it has to delete itself once
    // answered. The QPointer turns null at that moment, which the wait below relies on.
    QPointer<fColler> dialog = new fColler(PasteModeScope{t.app.core, t.app.editOps}, nullptr);
    dialog->ShowCentred();
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_TRUE(dialog->optFin->isChecked());
    EXPECT_EQ(dialog->cmdOk->toolTip(), QStringLiteral("Coller"));
    switch (GetParam().answer) {
    case Answer::Fin:
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
        break;
    case Answer::Insérer:
        dialog->optInsérer->setChecked(true);
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
        break;
    case Answer::Sur:
        dialog->optSur->setChecked(true);
        QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
        break;
    case Answer::Annuler:
        // Another option is ticked before cancelling, to show that a choice made but not confirmed
        // does not reach the stored mode.
        dialog->optSur->setChecked(true);
        QTest::mouseClick(dialog->cmdAnnuler, Qt::LeftButton);
        break;
    case Answer::CloseBox:
        dialog->optInsérer->setChecked(true);
        dialog->close();
        break;
    }
    // Lets events run so that the dialog's deletion can take place: at most 100 rounds of 5 ms,
    // about half a second, ending early once the pointer is null.
    for (int round = 0; round < 100 && dialog; ++round)
        QTest::qWait(5);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(t.app.editOps.PasteMode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Answers, PasteModeDialogTest,
                         ::testing::Values(AnswerCase{Answer::Fin, PasteAtEnd},
                                           AnswerCase{Answer::Insérer, PasteBefore},
                                           AnswerCase{Answer::Sur, PasteOver},
                                           AnswerCase{Answer::Annuler, PasteCancel},
                                           AnswerCase{Answer::CloseBox, PasteCancel}),
                         [](const testing::TestParamInfo<PasteModeDialogTest::ParamType>& info) {
                             // Test names may hold only ASCII letters, digits and underscores, so
                             // the case is named by its index and mode and not by an answer such
                             // as Insérer. The index also keeps the two PasteCancel cases apart.
                             return CaseName("Answer", info.index) + "_Mode" + CaseNumber(info.param.mode);
                         });

TEST(PasteModeDialog, DestroyedUnansweredItCancelsThePaste) {
    TestApp t;
    auto* parent = new QWidget;
    auto* dialog = new fColler(PasteModeScope{t.app.core, t.app.editOps}, parent);
    dialog->ShowCentred();
    // Qt deletes the dialog along with its parent, so the raw pointer is dangling from here on and
    // only the application's state is read.
    delete parent;
    EXPECT_EQ(t.app.editOps.PasteMode, PasteCancel);
}

// The question's windows among the children of `mainWindow`.
QList<QPointer<QWidget>> Questions(QWidget& mainWindow) {
    QList<QPointer<QWidget>> questions;
    for (QWidget* child : mainWindow.findChildren<QWidget*>())
        if (dynamic_cast<fColler*>(child))
            questions << child;
    return questions;
}

// Hides the question as soon as it is open, without closing it: nobody can answer it any more.
class HidingQuestion : public PasteModeQuestion {
public:
    HidingQuestion(Application& app, QWidget& mainWindow)
        : real_(PasteModeScope{app.core, app.editOps}, &mainWindow), mainWindow_(mainWindow) {}
    void Open() override {
        real_.Open();
        // The real question has to be opened first, since its window can be found among the main
        // window's children only after that.
        for (const QPointer<QWidget>& question : Questions(mainWindow_))
            question->hide();
    }
    void ProcessEvents() override { real_.ProcessEvents(); }

private:
    QtPasteModeQuestion real_;
    QWidget& mainWindow_;
};

TEST(PasteModeDialog, HiddenUnansweredTheWaitingPasteIsCancelled) {
    TestApp t;
    QWidget mainWindow;
    mainWindow.show();
    HidingQuestion question(t.app, mainWindow);
    // Should the wait not end by itself, the question is destroyed so that the test fails instead of hanging.
    bool rescued = false;
    // The main window is the timer's context: if the test ends first, its destruction drops the
    // timer, and the lambda never runs with references to dead locals.
    QTimer::singleShot(30000, &mainWindow, [&] {
        rescued = true;
        for (const QPointer<QWidget>& open : Questions(mainWindow))
            delete open.data();
    });
    EXPECT_EQ(AskPasteMode(t.app.editOps, question), PasteCancel);
    EXPECT_FALSE(rescued);
}

} // namespace
