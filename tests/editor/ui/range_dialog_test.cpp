// The range dialog fEdition offscreen: the boxes, OK for each mode, the paste question, the frames,
// and "Annuler" or the close box changing nothing.
#include "../edit_ops_fixture.h"
#include "app/editor_scope_of.h"

#include "editor/clipboard.h"
#include "editor/edit_dialogs.h"
#include "editor/edit_ops_state.h"
#include "editor/ui/paste_mode_dialog.h"
#include "editor/ui/range_dialog.h"
#include "editor/ui/range_frame_shape.h"
#include "support/ui/spin_steps.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs the range dialog fEdition on a score of nine notes and checks what cutting, copying and
// pasting leave in the clipboard, the score and the focus flag. Tests usually open the dialog,
// fill its boxes, press a button and then call WaitUntilClosed, because the dialog goes away
// through the event loop. A paste also needs a mode: AnsweringQuestion stores one without showing
// a window, while QuestionAnswerer polls for the real fColler and operates it. The parameterised
// suites at the end repeat one check for both number boxes.
QStringList ClipboardNumbers(const EditOpsState& editOps) {
    QStringList numbers;
    // Clipboard slots count from 1. The number sits in the third field between the 0xA4
    // separators, so a record made by NumberedNote(101) yields "101".
    for (int k = 1; k <= ClipboardCount(editOps); ++k)
        numbers << editOps.ScoreClipboard[k].section(QChar(0xA4), 2, 2);
    return numbers;
}

// How long a test waits for a window to open or close before it fails: generous, for a loaded machine.
constexpr int kPatienceMs = 60000;

// Lets window events run until `window` has closed (it deletes itself), or the patience runs out.
template <typename Window> bool WaitUntilClosed(const QPointer<Window>& window) {
    // The loop ends on whichever comes first, and the result tells them apart: true if the window
    // is gone, false if time ran out, so callers wrap it in EXPECT_TRUE.
    const QDeadlineTimer deadline(kPatienceMs);
    while (window && !deadline.hasExpired())
        QTest::qWait(5);
    return window.isNull();
}

// What the range dialog showed when the paste question opened.
struct SeenAtQuestion {
    QString endText;
    // Both flags start as the opposite of what the paste test expects, so a question that was
    // never asked cannot pass its checks.
    bool endEnabled = true;
    bool dialogVisible = true;
};

// Answers the paste question at once and notes what the range dialog showed then.
class AnsweringQuestion : public PasteModeQuestion {
public:
    // The dialog is taken as a reference to the caller's pointer because the question has to be
    // built first; the caller fills the pointer in afterwards, and Open reads its value at that
    // moment.
    AnsweringQuestion(EditOpsState& editOps, int16_t answer, fEdition*& dialog, SeenAtQuestion& seen)
        : editOps_(editOps), answer_(answer), dialog_(dialog), seen_(seen) {}
    void Open() override {
        if (dialog_) {
            seen_.endText = dialog_->txtNoteEnd->text();
            seen_.endEnabled = dialog_->txtNoteEnd->isEnabled();
            seen_.dialogVisible = dialog_->isVisible();
        }
        // The answer is in place before Open returns, which is why ProcessEvents has nothing to
        // do.
        editOps_.PasteMode = answer_;
    }
    void ProcessEvents() override {}

private:
    EditOpsState& editOps_;
    int16_t answer_;
    fEdition*& dialog_;
    SeenAtQuestion& seen_;
};

class RangeDialogTest : public EditOpsTest {
protected:
    void SetUp() override {
        EditOpsTest::SetUp();
        FillScore(app, 9);
    }
    fEdition* Open(int mode, int first, int last) {
        fEdition* dialog = OpenRangeWindow(EditorScopeOf(app), nullptr, mode, first, last);
        // Each dialog is remembered so that the destructor can delete one that a failed test left
        // open. Those that closed have become null, and deleting null does nothing.
        dialogs_ << dialog;
        return dialog;
    }
    // Runs before the base fixture is torn down, so leftover dialogs go while the application
    // state they refer to still exists.
    ~RangeDialogTest() override {
        for (const QPointer<fEdition>& dialog : dialogs_)
            delete dialog.data();
    }
    QList<QPointer<fEdition>> dialogs_;
};

TEST_F(RangeDialogTest, CouperShowsTheCursorsNoteInBothBoxesAndTakesTheKeyboard) {
    // Open takes positions in the score, where the signature comes first at 1, while the boxes
    // show note numbers with the signature as 0. Position 5 therefore reads as note 4.
    fEdition* dialog = Open(RangeCut, 5, 5);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Couper"));
    EXPECT_EQ(dialog->txtNoteStart->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog->txtNoteEnd->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog->scrStart->value(), 4);
    EXPECT_EQ(dialog->txtNoteStart->toolTip(), QStringLiteral("Note de début de séléction"));
    EXPECT_EQ(dialog->txtNoteEnd->toolTip(), QStringLiteral("Note de fin de séléction"));
    EXPECT_FALSE(app.core.EditFocus);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(RangeDialogTest, OkCutsTheRangeTypedAndClosesTheDialog) {
    // Position 4 is note 3, and typing 5 in the end box makes the range notes 3 to 5, leaving six
    // of the nine notes in the score.
    QPointer<fEdition> dialog = Open(RangeCut, 4, 4);
    dialog->txtNoteEnd->setText(QStringLiteral("5"));
    QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
    EXPECT_TRUE(WaitUntilClosed(dialog));
    EXPECT_EQ(ClipboardNumbers(app.editOps), Labels("3 4 5"));
    EXPECT_EQ(Events(), Labels("1 2 6 7 8 9"));
    EXPECT_TRUE(app.core.EditFocus);
    EXPECT_TRUE(t.view.calls.contains(QStringLiteral("RedrawScore")));
}

TEST_F(RangeDialogTest, TheScrollBarsWriteTheirBoxesAndTheBoxesMoveThem) {
    fEdition* dialog = Open(RangeCopy, 3, 3);
    dialog->scrEnd->setValue(7);
    EXPECT_EQ(dialog->txtNoteEnd->text(), QStringLiteral("7"));
    // 12 lies past the nine notes of the score, yet the bar follows, so its range is not cut to
    // the score's length.
    dialog->txtNoteStart->setText(QStringLiteral("12"));
    EXPECT_EQ(dialog->scrStart->value(), 12);
    // Note 0 (the signature) stays in the box though the scroll bar starts at 1.
    dialog->txtNoteStart->setText(QStringLiteral("0"));
    EXPECT_EQ(dialog->txtNoteStart->text(), QStringLiteral("0"));
}

TEST_F(RangeDialogTest, AnnulerAndTheCloseBoxCopyNothing) {
    // A known record is put in the clipboard first, so that a copy or cut done by mistake would
    // show up as 101 being replaced.
    app.editOps.ScoreClipboard[1] = NumberedNote(101);
    QPointer<fEdition> cancelled = Open(RangeCopy, 3, 6);
    QTest::mouseClick(cancelled->cmdAnnuler, Qt::LeftButton);
    EXPECT_TRUE(WaitUntilClosed(cancelled));
    // The second dialog is a cut, which would change the score and set Dirty as well as the
    // clipboard if the close box carried it out.
    QPointer<fEdition> closed = Open(RangeCut, 3, 6);
    closed->close();
    EXPECT_TRUE(WaitUntilClosed(closed));
    EXPECT_EQ(ClipboardNumbers(app.editOps), Labels("101"));
    EXPECT_EQ(Events(), Labels("1 2 3 4 5 6 7 8 9"));
    EXPECT_TRUE(app.core.EditFocus);
    EXPECT_EQ(app.editOps.PasteMode, PasteNone);
    EXPECT_FALSE(app.core.Dirty);
}

TEST_F(RangeDialogTest, CollerShowsTheClipboardsSizeHidesItselfAsksAndPastes) {
    app.editOps.ScoreClipboard[1] = NumberedNote(101);
    app.editOps.ScoreClipboard[2] = NumberedNote(102);
    // Still null when the question below binds to it. It must be set before the dialog opens, or
    // the question would note nothing about the dialog.
    fEdition* raw = nullptr;
    SeenAtQuestion asked;
    auto question = std::make_unique<AnsweringQuestion>(app.editOps, PasteBefore, raw, asked);
    QPointer<fEdition> dialog = new fEdition(EditorScopeOf(app), nullptr, nullptr);
    raw = dialog;
    dialogs_ << dialog;
    // The question has to be replaced before Open, since a paste asks by itself without waiting
    // for OK. That is why this test builds the dialog by hand and does not use the fixture's Open.
    dialog->SetPasteModeQuestion(std::move(question));
    // Position 8 is note 7, and PasteBefore puts the two records ahead of it, so 101 and 102 come
    // between 6 and 7.
    dialog->Open(RangePaste, 8, 8);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Coller"));
    EXPECT_TRUE(WaitUntilClosed(dialog));
    EXPECT_EQ(asked.endText, QStringLiteral("8")); // note 7 + 2 records - 1
    EXPECT_FALSE(asked.endEnabled);
    EXPECT_FALSE(asked.dialogVisible);
    EXPECT_EQ(Events(), Labels("1 2 3 4 5 6 101 102 7 8 9"));
    EXPECT_EQ(app.editOps.PasteMode, PasteNone);
    EXPECT_TRUE(app.core.EditFocus);
}

// Answers the paste question with `choose` once it is open, polling, since on a loaded machine it opens
// late. Past the patience it fails and closes any question left, so that the waiting paste ends instead
// of hanging. Stops with the test that made it.
class QuestionAnswerer {
public:
    // Polling starts with construction, so the answerer must be made before the dialog whose paste
    // will wait for it.
    explicit QuestionAnswerer(std::function<void(fColler&)> choose) : choose_(std::move(choose)) {
        poll_.setInterval(10);
        // The connection ends with poll_, which is a member, so Poll is not called on an answerer
        // that has been destroyed.
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }
    bool Answered() const { return answered_; }

private:
    static fColler* OpenQuestion() {
        // Visibility is tested too, so that a question already closed but not yet deleted does not
        // count as open.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* coller = dynamic_cast<fColler*>(widget); coller && coller->isVisible())
                return coller;
        return nullptr;
    }

    // Answers once; a question still open (or never opened) past the patience fails the test and is closed.
    void Poll() {
        // There are three outcomes: a first open question is answered, a question gone after its
        // answer stops the polling, and everything else goes on polling until the deadline. An
        // answered question that stays open therefore ends in the deadline branch.
        fColler* question = OpenQuestion();
        if (question && !answered_) {
            // Set before choose_ runs, because the clicks in it can let events through and bring
            // Poll back in; the question must not be answered twice.
            answered_ = true;
            choose_(*question);
        } else if (!question && answered_) {
            poll_.stop();
        } else if (deadline_.hasExpired()) {
            poll_.stop();
            ADD_FAILURE() << (question ? "fColler stayed open after its answer" : "fColler is not open");
            if (question)
                question->close();
        }
    }

    std::function<void(fColler&)> choose_;
    // The time counts from construction, not from the opening of the question.
    QDeadlineTimer deadline_{kPatienceMs};
    QTimer poll_;
    bool answered_ = false;
};

TEST_F(RangeDialogTest, TheRealQuestionPastesOverTheSelection) {
    app.editOps.ScoreClipboard[1] = NumberedNote(101);
    const QuestionAnswerer answerer([this](fColler& coller) {
        EXPECT_EQ(coller.windowTitle(), QStringLiteral("Collage"));
        EXPECT_TRUE(coller.optFin->isChecked());
        EXPECT_FALSE(app.core.EditFocus);
        coller.optSur->setChecked(true);
        QTest::mouseClick(coller.cmdOk, Qt::LeftButton);
    });
    QPointer<fEdition> dialog = Open(RangePaste, 3, 3);
    EXPECT_TRUE(WaitUntilClosed(dialog));
    EXPECT_TRUE(answerer.Answered());
    // Position 3 is note 2. One record pasted over one note replaces it, so the score still holds
    // nine events.
    EXPECT_EQ(Events(), Labels("1 101 3 4 5 6 7 8 9"));
}

TEST_F(RangeDialogTest, ClosingTheQuestionWithItsCloseBoxPastesNothing) {
    app.editOps.ScoreClipboard[1] = NumberedNote(101);
    // Closing the question counts as cancelling, so the waiting paste ends without touching the
    // score and PasteMode returns to PasteNone.
    const QuestionAnswerer answerer([](fColler& coller) { coller.close(); });
    QPointer<fEdition> dialog = Open(RangePaste, 3, 3);
    EXPECT_TRUE(WaitUntilClosed(dialog));
    EXPECT_TRUE(answerer.Answered());
    EXPECT_EQ(Events(), Labels("1 2 3 4 5 6 7 8 9"));
    EXPECT_FALSE(app.core.Dirty);
    EXPECT_EQ(app.editOps.PasteMode, PasteNone);
    EXPECT_TRUE(app.core.EditFocus);
}

TEST_F(RangeDialogTest, TheFramesFollowTheBoxesAndGoWithTheDialog) {
    app.display.TopMargin = 400;
    app.display.LineHeight = 2250;
    app.display.FirstVisibleLine = 1;
    app.score.BeatWidth = 150;
    app.layout.EventPlace[4] = {1500, 1};
    app.layout.EventPlace[5] = {3000, 1};
    app.layout.EventPlace[9] = {1500, 2};
    QWidget scoreView;
    scoreView.resize(800, 600);
    scoreView.show();
    QPointer<fEdition> dialog = new fEdition(EditorScopeOf(app), nullptr, &scoreView);
    dialogs_ << dialog;
    dialog->Open(RangeCopy, 4, 5);
    ASSERT_TRUE(dialog->shpCopy);
    EXPECT_TRUE(dialog->shpCopy->isVisible());
    EXPECT_FALSE(dialog->shpCopy2->isVisible());
    // Twips / 15: left 1400, top 100, width 3000 + 300 - 1500 + 100, height 2250.
    EXPECT_EQ(dialog->shpCopy->geometry(), QRect(93, 6, 126, 150));
    dialog->txtNoteEnd->setText(QStringLiteral("8"));
    EXPECT_TRUE(dialog->shpCopy2->isVisible());
    EXPECT_EQ(dialog->shpCopy2->geometry(), QRect(93, 156, 23, 150));
    // The frame is watched on its own because the dialog is gone by the last check; being deleted
    // or merely hidden both count as removed.
    const QPointer<RangeFrameShape> frame = dialog->shpCopy.data();
    dialog->close();
    EXPECT_TRUE(WaitUntilClosed(dialog));
    EXPECT_TRUE(frame.isNull() || !frame->isVisible());
}

// Both note numbers spin like spin buttons: the step pointing up raises the number in the box.
struct RangeSpinCase {
    const char* bar;
    SpinStep step;
};

class RangeDialogSpin : public RangeDialogTest, public testing::WithParamInterface<RangeSpinCase> {};

TEST_P(RangeDialogSpin, MovesTheNumberTheWayTheStepPoints) {
    fEdition* dialog = Open(RangeCopy, 5, 5);
    // The name is turned into a std::string because comparing two char pointers would compare
    // addresses, not text.
    const bool start = std::string(GetParam().bar) == "scrStart";
    QScrollBar* bar = start ? dialog->scrStart : dialog->scrEnd;
    QLineEdit* box = start ? dialog->txtNoteStart : dialog->txtNoteEnd;
    ASSERT_EQ(box->text(), QStringLiteral("4"));
    TakeSpinStep(*bar, GetParam().step);
    // Position 5 starts the box at 4, so the expected number is 4 plus the direction of the step,
    // and both an upward and a downward step stay clear of the score's ends.
    EXPECT_EQ(box->text(), QString::number(4 + SpinStepDirection(GetParam().step)));
}

// Pairs both bars with each step in kSpinSteps, so a step added to that list is tested on both
// boxes without further changes.
std::vector<RangeSpinCase> RangeSpinCases() {
    std::vector<RangeSpinCase> cases;
    for (const char* bar : {"scrStart", "scrEnd"})
        for (SpinStep step : kSpinSteps)
            cases.push_back({bar, step});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Steps, RangeDialogSpin, testing::ValuesIn(RangeSpinCases()),
                         [](const auto& info) { return info.param.bar + SpinStepName(info.param.step); });

// Enter in either number box is OK.
class RangeDialogEnter : public RangeDialogTest, public testing::WithParamInterface<const char*> {};

TEST_P(RangeDialogEnter, PerformsTheOperation) {
    QPointer<fEdition> dialog = Open(RangeCopy, 4, 4);
    dialog->txtNoteEnd->setText(QStringLiteral("5"));
    // Only the box that receives Enter varies. The end is typed in txtNoteEnd beforehand in both
    // cases, so both expect notes 3 to 5.
    QLineEdit* box = std::string(GetParam()) == "txtNoteStart" ? dialog->txtNoteStart : dialog->txtNoteEnd;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(WaitUntilClosed(dialog));
    EXPECT_EQ(ClipboardNumbers(app.editOps), Labels("3 4 5"));
    EXPECT_TRUE(app.core.EditFocus);
}

INSTANTIATE_TEST_SUITE_P(Boxes, RangeDialogEnter, testing::Values("txtNoteStart", "txtNoteEnd"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
