// The "Note" and "Effet" menu commands and the edit toolbar's buttons on the note being entered.
#include "app/editor_scope_of.h"
#include "entry_fixture.h"

#include "editor/commit.h"
#include "editor/note_commands.h"

#include <functional>

namespace {

// A note with everything a command may change set.
NoteBufferRecord Busy() {
    NoteBufferRecord buffer;
    buffer.Kind = 2;
    buffer.Position = 10;
    buffer.Holes = "4";
    buffer.Breath = 2;
    buffer.Accidental = 0;
    buffer.Effect = 1;
    return buffer;
}

QString Describe(const NoteBufferRecord& b) {
    return QStringLiteral(
               "kind %1 pos %2 holes '%3' breath %4 acc %5 dot %6 rest %7 trip %8 effect %9 slur %10")
        .arg(b.Kind)
        .arg(b.Position)
        .arg(b.Holes)
        .arg(b.Breath)
        .arg(b.Accidental)
        .arg(b.Dotted)
        .arg(b.Rest)
        .arg(b.Triplet)
        .arg(b.Effect)
        .arg(b.Slur);
}

struct CommandCase {
    const char* name;
    std::function<void(NoteBufferRecord&)> before;
    std::function<void(EditorScope&)> command;
    std::function<void(NoteBufferRecord&)> after;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuCommandTest : public EntryTest, public ::testing::WithParamInterface<CommandCase> {};

// The menu commands change the buffer only: the record under the cursor is written by the next key.
TEST_P(MenuCommandTest, ChangesTheBufferOnly) {
    SetEvents({Note(9, "6", 1), Note(10, "4", 2)});
    Select(3);
    const QString record = Partition(3);
    NoteBufferRecord start = Busy();
    GetParam().before(start);
    Buffer() = start;
    GetParam().command(EditorScopeOf(t.app));
    NoteBufferRecord expected = start;
    GetParam().after(expected);
    EXPECT_EQ(Describe(Buffer()), Describe(expected)) << GetParam().name;
    EXPECT_EQ(Partition(3), record) << GetParam().name;
    EXPECT_TRUE(view.calls.isEmpty()) << GetParam().name;
    EXPECT_EQ(cursor.calls, QStringList({"paint"})) << GetParam().name;
}

void Nothing(NoteBufferRecord&) {}

INSTANTIATE_TEST_SUITE_P(
    NoteAndEffet, MenuCommandTest,
    ::testing::Values(
        CommandCase{"Ronde", Nothing, [](EditorScope& a) { SetDuration(a.noteCommands, 0); },
                    [](auto& b) { b.Kind = 0; }},
        CommandCase{"Blanche", Nothing, [](EditorScope& a) { SetDuration(a.noteCommands, 1); },
                    [](auto& b) { b.Kind = 1; }},
        CommandCase{"Croche", Nothing, [](EditorScope& a) { SetDuration(a.noteCommands, 3); },
                    [](auto& b) { b.Kind = 3; }},
        // F5 keeps the dot that the toolbar's double croche removes.
        CommandCase{"DoubleCroche", [](auto& b) { b.Dotted = true; },
                    [](EditorScope& a) { SetDuration(a.noteCommands, 4); }, [](auto& b) { b.Kind = 4; }},
        CommandCase{"Appogiature", Nothing, [](EditorScope& a) { SetDuration(a.noteCommands, 5); },
                    [](auto& b) { b.Kind = 5; }},
        CommandCase{"PointerOnARest", [](auto& b) { b.Rest = true; },
                    [](EditorScope& a) { ToggleDotted(a.noteCommands); },
                    [](auto& b) {
                        b.Dotted = true;
                        b.Rest = false;
                    }},
        CommandCase{"PointerOff", [](auto& b) { b.Dotted = true; },
                    [](EditorScope& a) { ToggleDotted(a.noteCommands); }, [](auto& b) { b.Dotted = false; }},
        CommandCase{"Triolet", Nothing, [](EditorScope& a) { ToggleTriplet(a.noteCommands); },
                    [](auto& b) { b.Triplet = true; }},
        CommandCase{"SilenceOn", [](auto& b) { b.Slur = true; },
                    [](EditorScope& a) { ToggleRest(a.noteCommands); },
                    [](auto& b) {
                        b.Rest = true;
                        b.Slur = false;
                        b.Effect = 0;
                    }},
        CommandCase{"SilenceOff", [](auto& b) { b.Rest = true; },
                    [](EditorScope& a) { ToggleRest(a.noteCommands); }, [](auto& b) { b.Rest = false; }},
        CommandCase{"LiaisonOff", [](auto& b) { b.Slur = true; }, ToggleSlur,
                    [](auto& b) { b.Slur = false; }},
        // The menu's accidentals keep the holes, the breath and the bend.
        CommandCase{"Diese", Nothing, [](EditorScope& a) { ToggleAccidental(a.noteCommands, 1); },
                    [](auto& b) { b.Accidental = 1; }},
        CommandCase{"DieseOff", [](auto& b) { b.Accidental = 1; },
                    [](EditorScope& a) { ToggleAccidental(a.noteCommands, 1); },
                    [](auto& b) { b.Accidental = 0; }},
        CommandCase{"BemolOverDiese", [](auto& b) { b.Accidental = 1; },
                    [](EditorScope& a) { ToggleAccidental(a.noteCommands, 2); },
                    [](auto& b) { b.Accidental = 2; }},
        CommandCase{"Becar", Nothing, [](EditorScope& a) { ToggleAccidental(a.noteCommands, 3); },
                    [](auto& b) { b.Accidental = 3; }},
        CommandCase{"SupprimerEffet", Nothing, [](EditorScope& a) { SetEffect(a.noteCommands, 0); },
                    [](auto& b) { b.Effect = 0; }},
        CommandCase{"Bend", [](auto& b) { b.Slur = true; },
                    [](EditorScope& a) { SetEffect(a.noteCommands, 1); },
                    [](auto& b) {
                        b.Effect = 1;
                        b.Slur = false;
                    }},
        CommandCase{"WahWahKeepsTheSlur", [](auto& b) { b.Slur = true; },
                    [](EditorScope& a) { SetEffect(a.noteCommands, 2); }, [](auto& b) { b.Effect = 2; }},
        CommandCase{"Slide", Nothing, [](EditorScope& a) { SetEffect(a.noteCommands, 3); },
                    [](auto& b) { b.Effect = 3; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntryTest, AKindOrEffectOutOfRangeChangesNothing) {
    SetEvents({Note(10, "4", 2)});
    Select(2);
    SetDuration(NoteBufferScopeOf(t.app), 6);
    SetDuration(NoteBufferScopeOf(t.app), -1);
    SetEffect(NoteBufferScopeOf(t.app), 4);
    ToggleAccidental(NoteBufferScopeOf(t.app), 4);
    EXPECT_EQ(EventRecordText(Buffer()), Note(10, "4", 2));
}

TEST_F(EntryTest, MenuLiaisonTakesThePositionBeforeAndCommitsWithRedraw) {
    SetEvents({Note(7, "6", 1), Note(10, "4", 2)});
    Select(3);
    Buffer().Rest = true;
    Buffer().Effect = 2;
    ToggleSlur(EditorScopeOf(t.app));
    EXPECT_EQ(Partition(3),
              Record({"2", "7", "4", "2", "0", "Faux", "Faux", "Faux", "", "2", "0", "", "Vrai"}));
    EXPECT_EQ(view.calls.first(), "RedrawScore");
    EXPECT_TRUE(Buffer().Slur);
}

// The first event has no event before it: the record before it is the signature, which holds no position.
TEST_F(EntryTest, LiaisonOnTheFirstEventKeepsItsPosition) {
    SetEvents({Note(12, "4", 2)});
    Select(2);
    ToggleSlur(EditorScopeOf(t.app));
    EXPECT_EQ(Fields(Partition(2))[1], "12");
    EXPECT_EQ(Fields(Partition(2))[12], "Vrai");
}

TEST_F(EntryTest, SeveralHolesTakesTheTextAsTyped) {
    SetEvents({Note(10, "4", 2)});
    Select(2);
    t.prompts.QueueText(QStringLiteral("3-4-5"));
    AskSeveralHoles(NoteBufferScopeOf(t.app), t.app.prompts);
    EXPECT_EQ(Buffer().Holes, "3-4-5");
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, "Brisalto");
    EXPECT_EQ(t.prompts.Asked()[0].text,
              "Entrez tous les trous devants ètre jouers en mème temps séparés d'un tiret.");
    t.prompts.QueueText(std::nullopt);
    AskSeveralHoles(NoteBufferScopeOf(t.app), t.app.prompts);
    EXPECT_EQ(Buffer().Holes, "");
    EXPECT_EQ(Partition(2), Note(10, "4", 2));
}

TEST_F(EntryTest, ValiderLaNoteCommitsAndAdvances) {
    SetEvents({Note(10, "4", 2)});
    Select(2);
    Buffer().Holes = "5";
    MenuValiderNote(EditorScopeOf(t.app));
    EXPECT_EQ(Partition(2), Note(10, "5", 2));
    EXPECT_EQ(CurrentNote(), 3);
    EXPECT_EQ(view.calls.first(), "RedrawScore");
}

struct ButtonCase {
    QString description;
    std::function<void(NoteBufferRecord&)> before;
    std::function<void(NoteBufferRecord&)> after;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.description.toStdString();
}

class ToolbarButtonTest : public EntryTest, public ::testing::WithParamInterface<ButtonCase> {};

// A button changes the buffer, commits it in place with a redraw while the edit box owns the keyboard
// and leaves EntryChanged set.
TEST_P(ToolbarButtonTest, ChangesTheBufferAndCommitsInPlace) {
    SetEvents({Note(7, "6", 1), Note(10, "4", 2)});
    Select(3);
    NoteBufferRecord start = Busy();
    GetParam().before(start);
    Buffer() = start;
    EditToolbarButtonClick(EditorScopeOf(t.app), GetParam().description);
    NoteBufferRecord expected = start;
    GetParam().after(expected);
    EXPECT_EQ(Describe(Buffer()), Describe(expected)) << GetParam().description.toStdString();
    EXPECT_EQ(Partition(3), EventRecordText(expected)) << GetParam().description.toStdString();
    EXPECT_EQ(view.CursorSteps(), QStringList({"RedrawScore", "SelectNote 3 shown"}));
    EXPECT_EQ(cursor.calls.last(), "paint");
    EXPECT_TRUE(t.app.editor.EntryChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ToolbarButtonTest,
    ::testing::Values(ButtonCase{"Ronde", Nothing, [](auto& b) { b.Kind = 0; }},
                      ButtonCase{"Blanche", Nothing, [](auto& b) { b.Kind = 1; }},
                      ButtonCase{"Noire", [](auto& b) { b.Kind = 0; }, [](auto& b) { b.Kind = 2; }},
                      ButtonCase{"Croche", Nothing, [](auto& b) { b.Kind = 3; }},
                      ButtonCase{"DblCroche", [](auto& b) { b.Dotted = true; },
                                 [](auto& b) {
                                     b.Kind = 4;
                                     b.Dotted = false;
                                 }},
                      ButtonCase{"Appogiature", Nothing, [](auto& b) { b.Kind = 5; }},
                      // The toolbar's "Pointer" leaves a rest a rest.
                      ButtonCase{"Pointer", [](auto& b) { b.Rest = true; }, [](auto& b) { b.Dotted = true; }},
                      ButtonCase{"Triolet", [](auto& b) { b.Triplet = true; },
                                 [](auto& b) { b.Triplet = false; }},
                      ButtonCase{"Silence", Nothing,
                                 [](auto& b) {
                                     b.Rest = true;
                                     b.Effect = 0;
                                 }},
                      // The toolbar's "Liaison" also clears the effect.
                      ButtonCase{"Liaison", [](auto& b) { b.Rest = true; },
                                 [](auto& b) {
                                     b.Slur = true;
                                     b.Rest = false;
                                     b.Position = 7;
                                     b.Effect = 0;
                                 }},
                      ButtonCase{"Liaison", [](auto& b) { b.Slur = true; }, [](auto& b) { b.Slur = false; }},
                      // The toolbar's accidentals clear the holes, the breath and the bend.
                      ButtonCase{"Dièse", Nothing,
                                 [](auto& b) {
                                     b.Accidental = 1;
                                     b.Holes = "";
                                     b.Breath = 0;
                                     b.Effect = 0;
                                 }},
                      ButtonCase{"Bémol", [](auto& b) { b.Effect = 3; },
                                 [](auto& b) {
                                     b.Accidental = 2;
                                     b.Holes = "";
                                     b.Breath = 0;
                                 }},
                      ButtonCase{"Bécar", [](auto& b) { b.Accidental = 3; },
                                 [](auto& b) {
                                     b.Accidental = 0;
                                     b.Holes = "";
                                     b.Breath = 0;
                                     b.Effect = 0;
                                 }},
                      ButtonCase{"Souffler", Nothing, [](auto& b) { b.Breath = 1; }},
                      ButtonCase{"Aspirer", [](auto& b) { b.Breath = 1; }, [](auto& b) { b.Breath = 2; }}),
    [](const auto& info) {
        std::string name;
        for (const QChar c : info.param.description)
            name += c.isLetter() && c.unicode() < 128 ? char(c.unicode()) : '_';
        return name + std::to_string(info.index);
    });

// The dialog buttons clear EditFocus as their dialog opens: the sequence runs without a commit.
TEST_F(EntryTest, ADialogButtonRunsTheSequenceWithoutCommitting) {
    SetEvents({Note(10, "4", 2)});
    Select(2);
    Buffer().Kind = 4;
    Buffer().Dotted = true;
    t.app.core.EditFocus = false;
    int toolbarUpdates = 0;
    t.app.hooks.UpdateEditToolbar = [&] { ++toolbarUpdates; };
    EditToolbarButtonClick(EditorScopeOf(t.app), "Barre");
    EXPECT_EQ(Partition(2), Note(10, "4", 2));
    EXPECT_FALSE(Buffer().Dotted);
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_EQ(cursor.calls, QStringList({"paint"}));
    // The button's own update and the one of the edit box's drawing.
    EXPECT_EQ(toolbarUpdates, 2);
    EXPECT_TRUE(t.app.editor.EntryChanged);
}

TEST_F(EntryTest, ValiderOnTheToolbarAdvancesThenCommitsTheNewSlot) {
    SetEvents({Note(10, "4", 2)});
    Select(2);
    EditToolbarButtonClick(EditorScopeOf(t.app), "Valider");
    EXPECT_EQ(Partition(2), Note(10, "4", 2));
    EXPECT_EQ(CurrentNote(), 3);
    // While the edit box owns the keyboard every button ends with a commit in place: the slot now holds
    // the note the buffer kept.
    EXPECT_EQ(Partition(3), Note(10, QString(), 0));
}

} // namespace
