// Undo after a commit and after a paste, and each paste mode, through the menus, the range dialog and the
// paste-mode question of the real window.
#include "app/editor_scope_of.h"
#include "e2e_harness.h"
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

QString Note(const char* position, const char* hole) {
    return EventRecord({"2", position, hole, "1", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"});
}

const QString A = Note("7", "1");
const QString B = Note("8", "2");
const QString C = Note("9", "3");
const QString D = Note("10", "4");
const QString E = Note("11", "5");

class E2eUndoPasteTest : public EditorHarness {
protected:
    void SetUp() override { OpenScoreWith({A, B, C, D, E}); }

    QStringList Events() const {
        QStringList events;
        for (int i = 2; !Record(i).isEmpty(); ++i)
            events << Record(i);
        return events;
    }

    fEdition* RangeWindow() const { return Shown<fEdition>(); }

    // Copies notes first..last (records first + 1 .. last + 1) through "Copier" and its range dialog.
    void CopyNotes(int first, int last) {
        Key(Qt::Key_C, Qt::ControlModifier);
        fEdition* range = RangeWindow();
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->windowTitle(), QStringLiteral("Copier"));
        range->txtNoteStart->setText(QString::number(first));
        range->txtNoteEnd->setText(QString::number(last));
        QTest::mouseClick(range->cmdOk, Qt::LeftButton);
    }

    // "Coller" with the cursor on `record`, answering the paste-mode question with `option` (null cancels).
    // The question is polled for, since on a loaded machine it opens late; one left open past the patience
    // fails the test and is closed, so that the waiting paste ends instead of hanging.
    void PasteAt(int record, QRadioButton* fColler::*option) {
        SelectNote(EditorScopeOf(t.app), record, true);
        bool asked = false;
        const QDeadlineTimer deadline(kPatienceMs);
        QTimer poll;
        poll.setInterval(5);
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
        EXPECT_TRUE(asked || RangeWindow()) << "Ctrl+V opened no range dialog";
        while (!(asked && !RangeWindow()) && !deadline.hasExpired())
            QTest::qWait(5);
        EXPECT_TRUE(asked) << "fColler never opened";
        EXPECT_EQ(RangeWindow(), nullptr) << "the range dialog is still open";
        poll.stop();
        QCoreApplication::processEvents();
    }
};

TEST_F(E2eUndoPasteTest, UndoAfterACommitBringsTheRecordBack) {
    SelectNote(EditorScopeOf(t.app), 3, true);
    Key(Qt::Key_Up);
    ASSERT_EQ(Record(3),
              EventRecord({"2", "7", "", "0", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"}));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Events(), QStringList({A, B, C, D, E}));
    // The undo puts the cursor on record 2, and the score before it went to the backup.
    EXPECT_EQ(CurrentNote(), 2);
    EXPECT_EQ(window.StatusPanel(2), QStringLiteral("Séléctionnez la position de la note avec les flèches du "
                                                    "clavier. "));
}

struct PasteCase {
    const char* name;
    QRadioButton* fColler::*option;
    QStringList expected;
};

TEST_F(E2eUndoPasteTest, EachPasteModeOnTheFixtureScoreAndItsUndo) {
    const std::vector<PasteCase> cases{
        {"at the end", &fColler::optFin, {A, B, C, D, E, A, B}},
        {"before the selection", &fColler::optInsérer, {A, B, A, B, C, D, E}},
        {"over the selection", &fColler::optSur, {A, B, A, B, E}},
        {"cancelled", nullptr, {A, B, C, D, E}},
    };
    CopyNotes(1, 2);
    ASSERT_EQ(t.app.editOps.ScoreClipboard[1], A);
    ASSERT_EQ(t.app.editOps.ScoreClipboard[2], B);
    ASSERT_TRUE(t.app.editOps.ScoreClipboard[3].isEmpty());
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenScoreWith({A, B, C, D, E});
        PasteAt(4, c.option);
        EXPECT_EQ(Events(), c.expected);
        // The cursor stays where the paste started.
        EXPECT_EQ(CurrentNote(), 4);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(CurrentNote(), 2);
        EXPECT_EQ(Events(), QStringList({A, B, C, D, E}));
    }
}

TEST_F(E2eUndoPasteTest, CutNotesGoToTheClipboardAndUndoBringsThemBack) {
    Key(Qt::Key_X, Qt::ControlModifier);
    fEdition* range = RangeWindow();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->windowTitle(), QStringLiteral("Couper"));
    EXPECT_EQ(range->txtNoteStart->text(), QStringLiteral("1"));
    EXPECT_EQ(range->txtNoteEnd->text(), QStringLiteral("1"));
    range->txtNoteStart->setText(QStringLiteral("2"));
    range->txtNoteEnd->setText(QStringLiteral("4"));
    QTest::mouseClick(range->cmdOk, Qt::LeftButton);
    EXPECT_EQ(Events(), QStringList({A, E}));
    EXPECT_EQ(t.app.editOps.ScoreClipboard[1], B);
    EXPECT_EQ(t.app.editOps.ScoreClipboard[3], D);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Events(), QStringList({A, B, C, D, E}));
}

TEST_F(E2eUndoPasteTest, InsertAndDeleteATimeFromTheToolbar) {
    SelectNote(EditorScopeOf(t.app), 4, true);
    Click(window.tMain, QStringLiteral("Insérer"));
    const QString rest = Record(4);
    EXPECT_EQ(Events(), QStringList({A, B, rest, C, D, E}));
    EXPECT_EQ(Field(4, 6), QStringLiteral("Vrai"));
    EXPECT_EQ(Field(4, 1), QStringLiteral("15"));
    Click(window.tMain, QStringLiteral("Supprimer"));
    EXPECT_EQ(Events(), QStringList({A, B, C, D, E}));
    EXPECT_EQ(CurrentNote(), 3);
}

} // namespace
