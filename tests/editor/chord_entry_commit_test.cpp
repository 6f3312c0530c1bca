// Inserting, modifying and removing the chord of the note under the cursor, the text above it, and the
// commands that open their dialogs.
#include "app/editor_scope_of.h"
#include "editor/chord_entry.h"

#include "core/chords.h"
#include "editor/dialog_commands.h"
#include "editor/text_dialog.h"
#include "entry_fixture.h"

namespace {

class RecordingDialogs : public ScoreDialogs {
public:
    void ShowChordDialog() override { shown << QStringLiteral("chord"); }
    void ShowTextDialog() override { shown << QStringLiteral("text"); }
    void ShowPropertiesDialog() override { shown << QStringLiteral("properties"); }
    void ShowSignatureDialog() override { shown << QStringLiteral("signature"); }
    QStringList shown;
};

QString WithField(QString record, int field, const QString& value) {
    QStringList fields = Fields(record);
    fields[field] = value;
    return Record(fields);
}

class ChordCommitTest : public EntryTest {
protected:
    ChordCommitTest() {
        SetEvents({Note(10, QStringLiteral("4"), 1), Note(8, QStringLiteral("5"), 2)});
        Select(3);
        t.app.core.Dirty = false;
    }
    QStringList Record3() const { return Fields(t.app.score.Partition[3]); }

    RecordingDialogs dialogs;
};

TEST_F(ChordCommitTest, ValiderStoresTheChordTextInFieldEleven) {
    ChordChoice choice;
    choice.Root = QStringLiteral("A");
    choice.Quality = QStringLiteral("m7");
    choice.Bass = QStringLiteral("G");
    t.app.core.Interactive = false;
    ValiderAccord(EditorScopeOf(t.app), true, UpdateChord(choice));
    // The whole record is rewritten with the chord and every other field as it was.
    EXPECT_EQ(t.app.score.Partition[3],
              WithField(Note(8, QStringLiteral("5"), 2), 11, QStringLiteral("Am7/G%37%30%34%37%39%%")));
    EXPECT_TRUE(t.app.core.Interactive);
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_EQ(t.app.score.CurrentNote, 3);
    EXPECT_GE(Redraws(), 1);
    EXPECT_EQ(view.calls.last(), QStringLiteral("RedrawScore"));
    EXPECT_EQ(ExtractAccord(t.app.score, 3, 0, t.app.errors), LooseValue::Text(QStringLiteral("Am7/G")));
    // The other records are left alone.
    EXPECT_EQ(t.app.score.Partition[2], Note(10, QStringLiteral("4"), 1));
}

TEST_F(ChordCommitTest, ValiderWithDeleteRemovesTheChord) {
    t.app.score.Partition[3] =
        WithField(Note(8, QStringLiteral("5"), 2), 11, QStringLiteral("C%30%34%37%30%%%"));
    Select(3);
    ASSERT_TRUE(CurrentNoteHasChord(t.app.score, t.app.errors));
    ValiderAccord(EditorScopeOf(t.app), false, UpdateChord(ChordChoice()));
    EXPECT_EQ(Record3()[11], QString());
    EXPECT_EQ(t.app.score.Partition[3], Note(8, QStringLiteral("5"), 2));
    EXPECT_FALSE(CurrentNoteHasChord(t.app.score, t.app.errors));
}

TEST_F(ChordCommitTest, SupprimerCetAccordRemovesTheChordAndRedraws) {
    t.app.score.Partition[3] =
        WithField(Note(8, QStringLiteral("5"), 2), 11, QStringLiteral("G7%37%3B%32%35%37%%"));
    Select(3);
    MenuSupprimerAccord(EditorScopeOf(t.app));
    EXPECT_EQ(t.app.score.Partition[3], Note(8, QStringLiteral("5"), 2));
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_EQ(view.calls.last(), QStringLiteral("RedrawScore"));
}

TEST_F(ChordCommitTest, AnEventWithoutChordHasNone) {
    EXPECT_FALSE(CurrentNoteHasChord(t.app.score, t.app.errors));
    EXPECT_TRUE(t.app.errors.Journal().isEmpty());
}

TEST_F(ChordCommitTest, OpeningAndClosingTakeAndGiveBackTheKeyboard) {
    ChordDialogOpened(t.app.core);
    EXPECT_FALSE(t.app.core.EditFocus);
    ChordDialogClosed(t.app.core, *t.app.cursorView);
    EXPECT_TRUE(t.app.core.EditFocus);
}

TEST_F(ChordCommitTest, CommandsClearEditFocusAndOpenTheirDialog) {
    t.app.scoreDialogs.Wire(dialogs);
    const std::pair<void (*)(ScoreDialogScope&), const char*> commands[] = {
        {&MenuInsérerAccord, "chord"},
        {&OpenTextDialog, "text"},
        {&MenuPropriétés, "properties"},
        {&OpenSignatureDialog, "signature"}};
    for (const auto& [command, shown] : commands) {
        t.app.core.EditFocus = true;
        dialogs.shown.clear();
        command(EditorScopeOf(t.app).scoreDialog);
        EXPECT_FALSE(t.app.core.EditFocus) << shown;
        EXPECT_EQ(dialogs.shown, QStringList{QString::fromLatin1(shown)});
    }
}

TEST_F(ChordCommitTest, CommandsWithoutDialogHostOpenNothing) {
    t.app.scoreDialogs.Unwire();
    MenuInsérerAccord(EditorScopeOf(t.app).scoreDialog);
    EXPECT_FALSE(t.app.core.EditFocus);
}

class TextCommitTest : public ChordCommitTest {};

TEST_F(TextCommitTest, OpeningShowsTheTextOfTheRecord) {
    t.app.score.Partition[3] = WithField(Note(8, QStringLiteral("5"), 2), 8, QStringLiteral("la"));
    Select(3);
    EXPECT_EQ(TextDialogOpened(t.app.core, t.app.score, t.app.errors), QStringLiteral("la"));
    EXPECT_FALSE(t.app.core.EditFocus);
}

TEST_F(TextCommitTest, ValiderWithAnEmptyBoxRemovesTheText) {
    t.app.score.Partition[3] = WithField(Note(8, QStringLiteral("5"), 2), 8, QStringLiteral("la"));
    Select(3);
    ValiderTexte(EditorScopeOf(t.app), QString());
    EXPECT_EQ(t.app.score.Partition[3], Note(8, QStringLiteral("5"), 2));
    EXPECT_TRUE(t.app.core.Dirty);
}

TEST_F(TextCommitTest, ValiderStoresTheTextAsTyped) {
    ValiderTexte(EditorScopeOf(t.app), QStringLiteral("  do ré  "));
    EXPECT_EQ(Record3()[8], QStringLiteral("  do ré  "));
    EXPECT_EQ(Record3().size(), 13);
}

TEST_F(TextCommitTest, SeparatorsInTheTextCannotSplitTheRecordOrTheScore) {
    ValiderTexte(EditorScopeOf(t.app), QStringLiteral("a\u00A4b\u00A7c"));
    EXPECT_EQ(Record3().size(), 13);
    EXPECT_EQ(Record3()[8], QStringLiteral("abc"));
    EXPECT_EQ(Record3()[9], QStringLiteral("0"));
}

TEST_F(TextCommitTest, ALongTextIsCutSoThatTheRecordCanBeReadBack) {
    ValiderTexte(EditorScopeOf(t.app), QString(5000, QLatin1Char('x')));
    EXPECT_EQ(Record3()[8].size(), kNoteTextLimit);
    // A score file holds records of at most 599 characters.
    EXPECT_LT(t.app.score.Partition[3].size(), 600);
}

TEST_F(TextCommitTest, OnAnEmptySlotTheBoxOpensEmptyAndValiderWritesTheBufferNote) {
    SetEvents({Note(10, QStringLiteral("4"), 1)});
    t.app.score.CurrentNote = 3;
    t.app.editor.NoteBuffer.Position = 7;
    t.app.editor.NoteBuffer.Holes = QStringLiteral("6");
    t.app.editor.NoteBuffer.Breath = 1;
    EXPECT_EQ(TextDialogOpened(t.app.core, t.app.score, t.app.errors), QString());
    EXPECT_TRUE(t.app.errors.Journal().isEmpty());
    ValiderTexte(EditorScopeOf(t.app), QStringLiteral("fin"));
    EXPECT_EQ(t.app.score.Partition[3], WithField(Note(7, QStringLiteral("6"), 1), 8, QStringLiteral("fin")));
}

TEST_F(TextCommitTest, ClosingRedrawsWithoutGivingTheKeyboardBack) {
    TextDialogOpened(t.app.core, t.app.score, t.app.errors);
    view.calls.clear();
    TextDialogClosed(*t.app.view, *t.app.cursorView);
    EXPECT_EQ(view.calls, QStringList{QStringLiteral("RedrawScore")});
    EXPECT_FALSE(t.app.core.EditFocus);
}

} // namespace
