// Undo and redo of many steps in the real window: a seeded run of mixed edits through keys, menus and
// dialogs walked back with Ctrl+Z and forward with Ctrl+Y and Ctrl+Shift+Z state by state, and the Edition
// menu naming the step each entry would take.
#include "app/editor_scope_of.h"
#include "e2e_range_harness.h"
#include "editor/cursor.h"
#include "editor/undo_history.h"

#include "editor/ui/paste_mode_dialog.h"
#include "editor/ui/toolbars.h"
#include "files/ui/properties_dialog.h"
#include "files/ui/signature_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <random>

namespace {

// Position and hole are the two fields a caller varies; the rest stay fixed, so two notes built
// here differ when either number does.
QString Note(int position, int hole) {
    return EventRecord({"2", QString::number(position), QString::number(hole), "1", "0", "Faux", "Faux",
                        "Faux", "", "0", "0", "", "Faux"});
}

// What an undo or a redo must give back: the records and the key, time signature and tempo mirrored.
struct ScoreImage {
    std::vector<QString> records;
    ScoreMirror mirror;
    // Memberwise equality, so a step that restores the records but not the mirrored key, time
    // signature or tempo counts as a different state.
    bool operator==(const ScoreImage&) const = default;
};

class E2eUndoHistoryTest : public RangeHarness {
protected:
    // Records 2 to 9 get positions 6 to 13 and holes 1 to 8. No two are alike, so a note that
    // comes back in the wrong place breaks the comparison.
    void SetUp() override {
        QStringList notes;
        for (int k = 0; k < 8; ++k)
            notes << Note(6 + k, 1 + k);
        OpenScoreWith(notes);
    }

    // The records are copied, so an image kept in a list is not altered by later edits.
    ScoreImage Image() const { return {t.app.score.Partition, MirrorOf(t.app.score)}; }

    static void Press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    void SelectAt(int record) { SelectNote(EditorScopeOf(t.app), record, true); }

    // A failed ASSERT here leaves this helper alone; the calling test goes on running.
    void Properties(const QString& title, int tempo) {
        Choose(window.mnuPartition, QStringLiteral("Propriétés"));
        fPropriétés* properties = Shown<fPropriétés>();
        ASSERT_NE(properties, nullptr);
        properties->txtTitre->setText(title);
        properties->txtTempo->setText(QString::number(tempo));
        Press(properties->cmdFermer);
    }

    // The sharp's box is toggled, not set: calling twice with the same index checks it and then
    // unchecks it.
    void Signature(int beats, int sharp) {
        Click(window.tMain, QStringLiteral("Signature"));
        fSignature* signature = Shown<fSignature>();
        ASSERT_NE(signature, nullptr);
        signature->txtSign1->setCurrentText(QString::number(beats));
        signature->chkDièses[sharp]->setChecked(!signature->chkDièses[sharp]->isChecked());
        Press(signature->cmdValider);
    }

    // One edit as the user makes it, at a random note of the score.
    void EditOnce(std::mt19937& random) {
        const int end = FirstEmptyRecord(t.app.score);
        // Notes fill records 2 to end - 1: with end at 10 the result is 2 to 9. An emptied score
        // has end at 2, where the modulo would divide by zero, so record 2, the empty slot, is
        // taken.
        const int at = end > 2 ? 2 + int(random() % unsigned(end - 2)) : 2;
        switch (random() % 8) {
        case 0:
            SelectAt(at);
            Key(random() % 2 ? Qt::Key_Up : Qt::Key_Down);
            break;
        case 1:
            SelectAt(at);
            KeypadDigit(1 + int(random() % 9));
            break;
        case 2:
            SelectAt(at);
            Key(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case 3:
            SelectAt(at);
            Key(Qt::Key_Delete, Qt::ShiftModifier);
            break;
        case 4:
            // Note numbers are one less than record numbers. The range holds one or two notes, and
            // from the last note its end may lie one past the score.
            CutNotes(at - 1, at - 1 + int(random() % 2));
            break;
        case 5: {
            QRadioButton* fColler::*const options[] = {&fColler::optFin, &fColler::optInsérer,
                                                       &fColler::optSur};
            PasteAt(at, options[random() % 3]);
            break;
        }
        case 6:
            Properties(QStringLiteral("Air %1").arg(random() % 100), 40 + int(random() % 200));
            break;
        default:
            Signature(2 + int(random() % 5), 1 + int(random() % 7));
            break;
        }
    }

    // The signal is emitted by hand so that what the window does as the menu opens has run before
    // the caption is read, without a menu popping up.
    QString UndoCaption() {
        emit window.mnuEdition->aboutToShow();
        return window.mnuAnnuler->text();
    }
    QString RedoCaption() {
        emit window.mnuEdition->aboutToShow();
        return window.mnuRétablir->text();
    }
};

TEST_F(E2eUndoHistoryTest, AHundredMixedEditsComeBackByteForByteBackwardsAndForwards) {
    // Done before the first image, so that a paste drawn early in the run has notes to take.
    CopyNotes(1, 2);
    // A fixed seed, and an engine whose sequence the C++ standard defines.
    std::mt19937 random(26);
    std::vector<ScoreImage> states{Image()};
    for (int tries = 0; states.size() <= 100 && tries < 400; ++tries) {
        EditOnce(random);
        // An edit that changes nothing adds no state. The walk back expects one state per Ctrl+Z,
        // so such an edit must leave no undo step either, and an edit that changes several things
        // must leave just one.
        if (!(Image() == states.back()))
            states.push_back(Image());
    }
    ASSERT_GT(states.size(), 100u);
    // The events the last dialog left run, as they do before a user's next key.
    QTest::qWait(50);
    ASSERT_TRUE(Image() == states.back());
    // The decrement happens in the test: with 101 states the body sees 99 down to 0, and the
    // unsigned index never wraps inside it.
    for (size_t k = states.size() - 1; k-- > 0;) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(Image() == states[k]) << "Ctrl+Z to state " << k;
    }
    // The bare caption shows that no step is left over once the first state is back.
    EXPECT_EQ(UndoCaption(), QStringLiteral("Annuler"));
    for (size_t k = 1; k < states.size(); ++k) {
        // Both keys walk forward.
        if (k % 2)
            Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        else
            Key(Qt::Key_Y, Qt::ControlModifier);
        ASSERT_TRUE(Image() == states[k]) << "redo to state " << k;
    }
    EXPECT_EQ(RedoCaption(), QStringLiteral("Rétablir"));
}

TEST_F(E2eUndoHistoryTest, TheEditionMenuNamesTheStepsAndANewScoreForgetsThem) {
    EXPECT_EQ(UndoCaption(), QStringLiteral("Annuler"));
    EXPECT_EQ(RedoCaption(), QStringLiteral("Rétablir"));
    SelectAt(4);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(UndoCaption(), QStringLiteral("Annuler l'insertion d'un temps"));
    SelectAt(5);
    Key(Qt::Key_Up);
    EXPECT_EQ(UndoCaption(), QStringLiteral("Annuler la saisie"));
    Properties(QStringLiteral("Blues"), 96);
    EXPECT_EQ(UndoCaption(), QStringLiteral("Annuler les propriétés"));
    Signature(3, 1);
    EXPECT_EQ(UndoCaption(), QStringLiteral("Annuler la signature"));
    CutNotes(2, 3);
    EXPECT_EQ(UndoCaption(), QStringLiteral("Annuler la coupe"));
    PasteAt(2, &fColler::optFin);
    EXPECT_EQ(UndoCaption(), QStringLiteral("Annuler le collage"));
    // Two undos take back the paste, then the cut. Redo goes in the opposite order, so it offers
    // the cut first and the paste after it.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(UndoCaption(), QStringLiteral("Annuler la signature"));
    EXPECT_EQ(RedoCaption(), QStringLiteral("Rétablir la coupe"));
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(RedoCaption(), QStringLiteral("Rétablir le collage"));
    // Queued beforehand, because the question comes up while NewScore is running.
    t.prompts.QueueAnswer(AnswerNo); // not saved
    NewScore();
    // Steps were waiting in both directions just before, so both captions must lose their names.
    EXPECT_EQ(UndoCaption(), QStringLiteral("Annuler"));
    EXPECT_EQ(RedoCaption(), QStringLiteral("Rétablir"));
}

} // namespace
