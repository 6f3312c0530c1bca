// The edit toolbar and the Note and Effet menus through the real window: where the toolbar and the menus
// differ, what shows pressed and ticked, and when the record under the cursor is rewritten.
#include "app/editor_scope_of.h"
#include "e2e_harness.h"
#include "editor/cursor.h"

#include "editor/ui/toolbars.h"

#include <QMenu>

namespace {

// Field numbers used by the tests count from 0: 0 kind, 1 position, 2 holes, 3 breath, 4
// accidental, 5 dot, 6 rest, 9 effect, 12 slur. This is a quarter (kind 2) on position 8, hole 4,
// with effect 1, which the Effet menu ticks as "Tiré / Bend".
const QString kBentNote =
    EventRecord({"2", "8", "4", "1", "0", "Faux", "Faux", "Faux", "", "1", "0", "", "Faux"});
// Its position, 11, differs from the 8 of the note before, so a slur that takes over that position
// shows in the record. The dot and effect 2 are there to be kept or cleared.
const QString kDottedWah =
    EventRecord({"3", "11", "5", "2", "0", "Vrai", "Faux", "Faux", "", "2", "0", "", "Faux"});
// A rest has no holes and breath 0, but keeps a kind: 2 still shows as "Noire".
const QString kRest =
    EventRecord({"2", "12", "", "0", "0", "Faux", "Vrai", "Faux", "", "0", "0", "", "Faux"});

class E2eNoteCommandsTest : public EditorHarness {
protected:
    // The three events become records 2, 3 and 4. Both asserts fix the starting point: the cursor
    // is on record 2, and the edit box owns the keyboard for the shortcut tests.
    void SetUp() override {
        OpenScoreWith({kBentNote, kDottedWah, kRest});
        ASSERT_EQ(CurrentNote(), 2);
        ASSERT_TRUE(t.app.core.EditFocus);
    }
    const NoteBufferRecord& Buffer() const { return t.app.editor.NoteBuffer; }
};

TEST_F(E2eNoteCommandsTest, MenuAccidentalsKeepHolesBreathAndBendTheToolbarClearsThem) {
    Choose(window.mnuNote, QStringLiteral("Dièse"));
    EXPECT_EQ(Buffer().Accidental, 1);
    EXPECT_EQ(Buffer().Holes, QStringLiteral("4"));
    EXPECT_EQ(Buffer().Breath, 1);
    EXPECT_EQ(Buffer().Effect, 1);
    // The menu changes the buffer only.
    EXPECT_EQ(Record(2), kBentNote);

    Click(window.tEdit, QStringLiteral("Bémol"));
    // The toolbar resets holes, breath and effect and writes the record in the same click; kind 2
    // and position 8 survive. The 2 in field 4 is "Bémol", replacing the 1 that the menu had left
    // in the buffer.
    EXPECT_EQ(Record(2),
              EventRecord({"2", "8", "", "0", "2", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"}));
    EXPECT_EQ(Pressed(window.tEdit), QStringList({"Noire", "Bémol"}));
    EXPECT_EQ(Ticked(window.mnuNote), QStringList({"Noire", "Bémol"}));
}

TEST_F(E2eNoteCommandsTest, AShortcutKeyCommitsTheNote) {
    Key(Qt::Key_F9);
    // Against kBentNote just field 4 changes, 0 to 1: the key keeps hole, breath and effect as the
    // menu does, but writes the record as the toolbar does.
    EXPECT_EQ(Record(2),
              EventRecord({"2", "8", "4", "1", "1", "Faux", "Faux", "Faux", "", "1", "0", "", "Faux"}));
    Key(Qt::Key_F2);
    EXPECT_EQ(Field(2, 0), QStringLiteral("1"));
    EXPECT_EQ(Ticked(window.mnuNote), QStringList({"Blanche", "Dièse"}));
    // "Blanche" chosen with the mouse changes the edit box only, until the next key.
    Choose(window.mnuNote, QStringLiteral("Croche"));
    EXPECT_EQ(Field(2, 0), QStringLiteral("1"));
    // Buffer and record now disagree, 3 against 1; the steps below find out which key brings them
    // together.
    EXPECT_EQ(Buffer().Kind, 3);
    // Shift alone is no key of its own.
    Key(Qt::Key_Shift);
    EXPECT_EQ(Field(2, 0), QStringLiteral("1"));
    // This key's commit writes the whole buffer, so the waiting kind 3 reaches the record.
    Key(Qt::Key_A);
    EXPECT_EQ(Field(2, 0), QStringLiteral("3"));
}

TEST_F(E2eNoteCommandsTest, MenuPointerTurnsARestOffTheToolbarDoesNot) {
    SelectNote(EditorScopeOf(t.app), 4, true);
    ASSERT_TRUE(Buffer().Rest);
    // Adds the dot to the rest and commits, leaving fields 5 and 6 both "Vrai".
    Click(window.tEdit, QStringLiteral("Pointer"));
    EXPECT_EQ(Field(4, 5), QStringLiteral("Vrai"));
    EXPECT_EQ(Field(4, 6), QStringLiteral("Vrai"));

    // Reloads the buffer from the record, which is by now a dotted rest, so the menu entry has a
    // dot to take off.
    SelectNote(EditorScopeOf(t.app), 4, true);
    Choose(window.mnuNote, QStringLiteral("Pointer"));
    EXPECT_FALSE(Buffer().Dotted);
    EXPECT_FALSE(Buffer().Rest);
    EXPECT_EQ(Pressed(window.tEdit), QStringList({"Noire"}));
}

TEST_F(E2eNoteCommandsTest, ToolbarSlurClearsTheEffectMenuSlurKeepsIt) {
    SelectNote(EditorScopeOf(t.app), 3, true);
    // Position goes from 11 to 8 and effect from 2 to 0, while kind, hole, breath and dot stay and
    // field 12 turns "Vrai".
    Click(window.tEdit, QStringLiteral("Liaison"));
    // At the position of the note before, without its effect.
    EXPECT_EQ(Record(3),
              EventRecord({"3", "8", "5", "2", "0", "Vrai", "Faux", "Faux", "", "0", "0", "", "Vrai"}));

    // Reopening restores the unslurred record, so both routes start from the same note and their
    // results can be compared.
    OpenScoreWith({kBentNote, kDottedWah, kRest});
    SelectNote(EditorScopeOf(t.app), 3, true);
    Choose(window.mnuNote, QStringLiteral("Liaison"));
    // Differs from the toolbar's result in field 9 alone, still 2. This menu entry does write the
    // record, unlike the accidentals of the same menu.
    EXPECT_EQ(Record(3),
              EventRecord({"3", "8", "5", "2", "0", "Vrai", "Faux", "Faux", "", "2", "0", "", "Vrai"}));
}

TEST_F(E2eNoteCommandsTest, OnlyTheToolbarTakesTheDotOffADoubleCroche) {
    SelectNote(EditorScopeOf(t.app), 3, true);
    // The key changes the kind from 3 to 4 and leaves the dot of kDottedWah on.
    Key(Qt::Key_F5);
    EXPECT_EQ(Field(3, 0), QStringLiteral("4"));
    EXPECT_EQ(Field(3, 5), QStringLiteral("Vrai"));
    SelectNote(EditorScopeOf(t.app), 3, true);
    // The record is already of kind 4 here, so the click has nothing but the dot to change.
    Click(window.tEdit, QStringLiteral("DblCroche"));
    EXPECT_EQ(Field(3, 0), QStringLiteral("4"));
    EXPECT_EQ(Field(3, 5), QStringLiteral("Faux"));
    EXPECT_EQ(Pressed(window.tEdit), QStringList({"DblCroche"}));
}

TEST_F(E2eNoteCommandsTest, AfterAppogiatureThenNoireOnlyNoireShows) {
    Click(window.tEdit, QStringLiteral("Appogiature"));
    // "Noire" must be released as well: the grace note stands alone among the pressed buttons,
    // although the note was a quarter before.
    EXPECT_EQ(Pressed(window.tEdit), QStringList({"Appogiature"}));
    EXPECT_EQ(Ticked(window.mnuNote), QStringList({"Appogiature"}));
    Click(window.tEdit, QStringLiteral("Noire"));
    EXPECT_EQ(Pressed(window.tEdit), QStringList({"Noire"}));
    EXPECT_EQ(Ticked(window.mnuNote), QStringList({"Noire"}));
    EXPECT_EQ(Field(2, 0), QStringLiteral("2"));
}

TEST_F(E2eNoteCommandsTest, AccidentalZeroPressesNoAccidental) {
    Click(window.tEdit, QStringLiteral("Dièse"));
    EXPECT_EQ(Pressed(window.tEdit), QStringList({"Noire", "Dièse"}));
    // A second click on the same accidental takes it off: the value goes 0, 1, 0, and the record
    // follows in field 4.
    Click(window.tEdit, QStringLiteral("Dièse"));
    EXPECT_EQ(Buffer().Accidental, 0);
    EXPECT_EQ(Pressed(window.tEdit), QStringList({"Noire"}));
    EXPECT_EQ(Ticked(window.mnuNote), QStringList({"Noire"}));
    EXPECT_EQ(Field(2, 4), QStringLiteral("0"));
}

TEST_F(E2eNoteCommandsTest, EffectEntriesTickTheEffectOfTheNote) {
    EXPECT_EQ(Ticked(window.mnuEffet), QStringList({"Tiré / Bend"}));
    // The shortcut sets effect 2 and commits it, so the tick and field 9 change together.
    Key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Ticked(window.mnuEffet), QStringList({"Wah wah"}));
    EXPECT_EQ(Field(2, 9), QStringLiteral("2"));
    Choose(window.mnuEffet, QStringLiteral("Supprimer l'effet"));
    EXPECT_EQ(Ticked(window.mnuEffet), QStringList());
    // The answer has to be queued before Ctrl+U, which asks for a text while the key is being
    // handled. The text replaces the holes as typed, "4-5".
    t.prompts.QueueText(QStringLiteral("4-5"));
    Key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(Field(2, 2), QStringLiteral("4-5"));
}

TEST_F(E2eNoteCommandsTest, BlowAndDrawButtonsAndValider) {
    Click(window.tEdit, QStringLiteral("Aspirer"));
    EXPECT_EQ(Field(2, 3), QStringLiteral("2"));
    Click(window.tEdit, QStringLiteral("Souffler"));
    EXPECT_EQ(Field(2, 3), QStringLiteral("1"));
    // Confirming moves the cursor on, from record 2 to record 3.
    Click(window.tEdit, QStringLiteral("Valider"));
    EXPECT_EQ(CurrentNote(), 3);
}

} // namespace
