// Undo after a commit and after a paste, and each paste mode, through the menus, the range dialog and the
// paste-mode question of the real window.
#include "app/editor_scope_of.h"
#include "e2e_range_harness.h"
#include "editor/cursor.h"

#include "editor/ui/paste_mode_dialog.h"
#include "editor/ui/range_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Quarters with breath 1 that differ in position and hole alone, so a whole-record comparison
// tells them apart.
QString Note(const char* position, const char* hole) {
    return EventRecord({"2", position, hole, "1", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"});
}

// Positions 7 to 11 and holes 1 to 5 run in step, so a misplaced event shows up in the lists
// below.
const QString A = Note("7", "1");
const QString B = Note("8", "2");
const QString C = Note("9", "3");
const QString D = Note("10", "4");
const QString E = Note("11", "5");

class E2eUndoPasteTest : public RangeHarness {
protected:
    // A lands in record 2 and E in record 6: note n is record n + 1.
    void SetUp() override { OpenScoreWith({A, B, C, D, E}); }

    // Reads from record 2 up to the first empty record; an event lying beyond such a gap would not
    // be listed.
    QStringList Events() const {
        QStringList events;
        for (int i = 2; !Record(i).isEmpty(); ++i)
            events << Record(i);
        return events;
    }
};

TEST_F(E2eUndoPasteTest, UndoAfterACommitBringsTheRecordBack) {
    SelectNote(EditorScopeOf(t.app), 3, true);
    Key(Qt::Key_Up);
    // Up moves B from position 8 to 7 and commits it with hole and breath cleared. The assert
    // makes sure there is a change for the undo to take back.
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
    // Points to the radio button to tick in the question; null stands for cancelling it.
    QRadioButton* fColler::*option;
    QStringList expected;
};

TEST_F(E2eUndoPasteTest, EachPasteModeOnTheFixtureScoreAndItsUndo) {
    // With the cursor on record 4, the event C, "before" pushes C, D and E back by two, while
    // "over" replaces C and D and leaves E in place.
    const std::vector<PasteCase> cases{
        {"at the end", &fColler::optFin, {A, B, C, D, E, A, B}},
        {"before the selection", &fColler::optInsérer, {A, B, A, B, C, D, E}},
        {"over the selection", &fColler::optSur, {A, B, A, B, E}},
        {"cancelled", nullptr, {A, B, C, D, E}},
    };
    CopyNotes(1, 2);
    // The clipboard counts from 1, and an empty entry marks where the copied notes end.
    ASSERT_EQ(t.app.editOps.ScoreClipboard[1], A);
    ASSERT_EQ(t.app.editOps.ScoreClipboard[2], B);
    ASSERT_TRUE(t.app.editOps.ScoreClipboard[3].isEmpty());
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the same five events. The copy was made once, before the loop, so
        // the clipboard has to outlive the reopening.
        OpenScoreWith({A, B, C, D, E});
        PasteAt(4, c.option);
        EXPECT_EQ(Events(), c.expected);
        // The cursor stays where the paste started.
        EXPECT_EQ(CurrentNote(), 4);
        // Undo gives the five events and record 2 in all four cases, even after the cancelled
        // paste, which had changed no event.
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
    // The dialog opens filled with note 1 at both ends, the cursor being on record 2.
    EXPECT_EQ(range->txtNoteStart->text(), QStringLiteral("1"));
    EXPECT_EQ(range->txtNoteEnd->text(), QStringLiteral("1"));
    range->txtNoteStart->setText(QStringLiteral("2"));
    range->txtNoteEnd->setText(QStringLiteral("4"));
    QTest::mouseClick(range->cmdOk, Qt::LeftButton);
    // Notes 2 to 4 are records 3 to 5, so B, C and D go and E closes up behind A.
    EXPECT_EQ(Events(), QStringList({A, E}));
    EXPECT_EQ(t.app.editOps.ScoreClipboard[1], B);
    EXPECT_EQ(t.app.editOps.ScoreClipboard[3], D);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Events(), QStringList({A, B, C, D, E}));
}

TEST_F(E2eUndoPasteTest, InsertAndDeleteATimeFromTheToolbar) {
    SelectNote(EditorScopeOf(t.app), 4, true);
    Click(window.tMain, QStringLiteral("Insérer"));
    // Taken from the score because just two of its fields are checked: the rest flag and position
    // 15.
    const QString rest = Record(4);
    EXPECT_EQ(Events(), QStringList({A, B, rest, C, D, E}));
    EXPECT_EQ(Field(4, 6), QStringLiteral("Vrai"));
    EXPECT_EQ(Field(4, 1), QStringLiteral("15"));
    // Removes the rest just inserted, and the cursor ends one record lower, on 3.
    Click(window.tMain, QStringLiteral("Supprimer"));
    EXPECT_EQ(Events(), QStringList({A, B, C, D, E}));
    EXPECT_EQ(CurrentNote(), 3);
}

} // namespace
