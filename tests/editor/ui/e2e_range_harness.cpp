// The range operations of the "Edition" menu driven through their dialogs.
#include "e2e_range_harness.h"

#include "app/editor_scope_of.h"
#include "editor/cursor.h"
#include "editor/ui/paste_mode_dialog.h"
#include "editor/ui/range_dialog.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// How long a paste may take on a loaded machine before the test fails.
constexpr int kPatienceMs = 60000;

} // namespace

// Looks the dialog up afresh at each call, and null means that none is shown; PasteAt relies on
// this to see the dialog close.
fEdition* RangeHarness::RangeWindow() const {
    return Shown<fEdition>();
}

// The assert leaves this helper alone, not the calling test, so after a missing dialog the test
// goes on with nothing copied or cut.
void RangeHarness::RangeOnNotes(Qt::Key key, const QString& caption, int first, int last) {
    Key(key, Qt::ControlModifier);
    fEdition* range = RangeWindow();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->windowTitle(), caption);
    range->txtNoteStart->setText(QString::number(first));
    range->txtNoteEnd->setText(QString::number(last));
    QTest::mouseClick(range->cmdOk, Qt::LeftButton);
}

void RangeHarness::CopyNotes(int first, int last) {
    RangeOnNotes(Qt::Key_C, QStringLiteral("Copier"), first, last);
}

void RangeHarness::CutNotes(int first, int last) {
    RangeOnNotes(Qt::Key_X, QStringLiteral("Couper"), first, last);
}

void RangeHarness::PasteAt(int record, QRadioButton* fColler::*option) {
    SelectNote(EditorScopeOf(t.app), record, true);
    bool asked = false;
    // One deadline serves both the poll and the wait loop below, so the two share a single time
    // limit.
    const QDeadlineTimer deadline(kPatienceMs);
    QTimer poll;
    poll.setInterval(5);
    // The poll has to run before Ctrl+V is sent: the paste waits for its answer, and a timer
    // callback can still give it while that call has not returned.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        fColler* question = Shown<fColler>();
        if (!question) {
            return;
        }
        if (asked) {
            if (deadline.hasExpired()) {
                ADD_FAILURE() << "fColler stayed open after its answer";
                question->close();
            }
            return;
        }
        // Set before the click, so that a later tick finding the question still open waits for it
        // to close instead of answering twice.
        asked = true;
        if (option) {
            (question->*option)->setChecked(true);
            QTest::mouseClick(question->cmdOk, Qt::LeftButton);
        } else {
            QTest::mouseClick(question->cmdAnnuler, Qt::LeftButton);
        }
    });
    poll.start();
    Key(Qt::Key_V, Qt::ControlModifier);
    // Either state will do, because the question may already have been answered by the time Key
    // returns.
    EXPECT_TRUE(asked || RangeWindow()) << "Ctrl+V opened no range dialog";
    // Both conditions are needed: a range dialog that is gone proves nothing until the question
    // has been answered.
    while (!(asked && !RangeWindow()) && !deadline.hasExpired())
        QTest::qWait(5);
    EXPECT_TRUE(asked) << "fColler never opened";
    EXPECT_EQ(RangeWindow(), nullptr) << "the range dialog is still open";
    poll.stop();
    QCoreApplication::processEvents();
}
