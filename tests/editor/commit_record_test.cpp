// The note commit: the record of 13 fields, the buffer it leaves, Dirty, the undo snapshot, batch mode and
// the signature record.
#include "app/editor_scope_of.h"
#include "entry_fixture.h"

#include "core/event_record.h"
#include "core/score.h"
#include "editor/commit.h"

namespace {

TEST(EventRecordText, WritesTheThirteenFieldsOfTheExample) {
    NoteBufferRecord buffer;
    buffer.Kind = 2;
    buffer.Position = 10;
    buffer.Holes = "4";
    buffer.Breath = 1;
    // Unset booleans are written as Faux, unset numbers as 0 and unset texts as nothing. The
    // closing separator after the last field is part of the format.
    EXPECT_EQ(EventRecordText(buffer), QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
}

// One member of the buffer, the function that sets it, and the index and text it must produce. The
// lambdas below capture nothing, so they convert to the plain function pointer.
struct FieldCase {
    const char* name;
    void (*set)(NoteBufferRecord&);
    int field;
    QString text;
};

class EventFieldTest : public ::testing::TestWithParam<FieldCase> {};

// Each member lands in its own field and nowhere else.
TEST_P(EventFieldTest, EachMemberGoesToItsField) {
    // Left at its defaults, this buffer supplies the expected text of every field the case does
    // not touch, so the test need not repeat the defaults.
    NoteBufferRecord plain;
    NoteBufferRecord buffer;
    GetParam().set(buffer);
    const QStringList fields = Fields(EventRecordText(buffer));
    const QStringList plainFields = Fields(EventRecordText(plain));
    // Stops the test here on a wrong count, because the loop indexes both lists up to 12.
    ASSERT_EQ(fields.size(), 13);
    for (int field = 0; field < 13; ++field) {
        if (field == GetParam().field)
            EXPECT_EQ(fields[field], GetParam().text) << GetParam().name;
        else
            EXPECT_EQ(fields[field], plainFields[field]) << GetParam().name << " changed field " << field;
    }
}

// The thirteen rows together spell out the record layout, from the kind in field 0 to the slur in
// field 12. Changing the order of fields means changing the indices here.
INSTANTIATE_TEST_SUITE_P(
    Members, EventFieldTest,
    ::testing::Values(FieldCase{"Kind", [](NoteBufferRecord& b) { b.Kind = 5; }, 0, "5"},
                      FieldCase{"Position", [](NoteBufferRecord& b) { b.Position = 18; }, 1, "18"},
                      FieldCase{"Holes", [](NoteBufferRecord& b) { b.Holes = "3-4"; }, 2, "3-4"},
                      FieldCase{"Breath", [](NoteBufferRecord& b) { b.Breath = 2; }, 3, "2"},
                      FieldCase{"Accidental", [](NoteBufferRecord& b) { b.Accidental = 3; }, 4, "3"},
                      FieldCase{"Dotted", [](NoteBufferRecord& b) { b.Dotted = true; }, 5, "Vrai"},
                      FieldCase{"Rest", [](NoteBufferRecord& b) { b.Rest = true; }, 6, "Vrai"},
                      FieldCase{"Triplet", [](NoteBufferRecord& b) { b.Triplet = true; }, 7, "Vrai"},
                      FieldCase{"Text", [](NoteBufferRecord& b) { b.Text = "Intro"; }, 8, "Intro"},
                      FieldCase{"Effect", [](NoteBufferRecord& b) { b.Effect = 3; }, 9, "3"},
                      FieldCase{"BarLine", [](NoteBufferRecord& b) { b.BarLine = 23; }, 10, "23"},
                      FieldCase{"Chord", [](NoteBufferRecord& b) { b.Chord = "Do"; }, 11, "Do"},
                      FieldCase{"Slur", [](NoteBufferRecord& b) { b.Slur = true; }, 12, "Vrai"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gives each of the thirteen members a value other than its default, so a member that is lost in
// the record or not cleared afterwards becomes visible.
NoteBufferRecord EverythingSet() {
    NoteBufferRecord buffer;
    buffer.Kind = 3;
    buffer.Position = 7;
    buffer.Holes = "6";
    buffer.Breath = 2;
    buffer.Accidental = 1;
    buffer.Dotted = true;
    buffer.Rest = true;
    buffer.Triplet = true;
    buffer.Text = "A";
    buffer.Effect = 2;
    buffer.BarLine = 1;
    buffer.Chord = "Sol";
    buffer.Slur = true;
    return buffer;
}

TEST_F(EntryTest, BatchCommitLeavesTheBufferClearedAndTheCursorWhereItIs) {
    SetEvents({Note(10, "4", 1)});
    Select(2);
    // Assigned after Select, which would otherwise replace it with the contents of record 2.
    Buffer() = EverythingSet();
    // In batch mode nothing is selected after the write, so the buffer can be examined in the
    // state the commit itself leaves.
    t.app.core.Interactive = false;
    ValidateNote(EditorScopeOf(t.app), false, false);
    EXPECT_EQ(Partition(2), EventRecordText(EverythingSet()));
    // Batch mode must not touch the view: no redraw and no selection.
    EXPECT_TRUE(view.calls.isEmpty()) << view.calls.join(" | ").toStdString();
    const NoteBufferRecord& b = Buffer();
    EXPECT_EQ(b.Holes, "");
    EXPECT_EQ(b.Breath, 0);
    EXPECT_EQ(b.Accidental, 0);
    EXPECT_EQ(b.BarLine, 0);
    EXPECT_EQ(b.Chord, "");
    EXPECT_FALSE(b.Dotted);
    EXPECT_FALSE(b.Slur);
    EXPECT_EQ(b.Effect, 0);
    // What carries over to the next note.
    EXPECT_EQ(b.Kind, 3);
    EXPECT_EQ(b.Position, 7);
    EXPECT_TRUE(b.Rest);
    EXPECT_TRUE(b.Triplet);
    EXPECT_EQ(b.Text, "A");
    EXPECT_TRUE(t.app.core.Dirty);
}

TEST_F(EntryTest, InteractiveCommitInPlaceLoadsTheRecordBack) {
    SetEvents({Note(10, "4", 1)});
    Select(2);
    Buffer() = EverythingSet();
    ValidateNote(EditorScopeOf(t.app), false, true);
    EXPECT_EQ(view.CursorSteps(), QStringList({"RedrawScore", "SelectNote 2 shown"}));
    // The commit clears part of the buffer, but the selection that follows loads record 2 into it
    // again. Comparing the record texts covers all thirteen members at once.
    EXPECT_EQ(EventRecordText(Buffer()), EventRecordText(EverythingSet()));
}

TEST_F(EntryTest, TheCommitTakesTheUndoSnapshotFirst) {
    SetEvents({Note(10, "4", 1)});
    Select(2);
    Buffer().Holes = "7";
    ValidateNote(EditorScopeOf(t.app), false, false);
    // The copy must be taken before the record is written; taken afterwards it would hold holes 7
    // and undo would restore nothing.
    EXPECT_EQ(t.app.editOps.UndoCopy[2], Note(10, "4", 1));
    EXPECT_EQ(Partition(2), Note(10, "7", 1));
}

TEST_F(EntryTest, BooleansReadBackFromTheImportAreWrittenInTheEditorsWords) {
    // True, TRUE and false are understood whatever their case. The commit writes them back as Vrai
    // and Faux, so the record changes its wording but not its meaning.
    SetEvents({Record({"3", "9", "", "0", "0", "True", "False", "TRUE", "", "0", "0", "", "false"})});
    Select(2);
    ValidateNote(EditorScopeOf(t.app), false, false);
    EXPECT_EQ(Partition(2),
              Record({"3", "9", "", "0", "0", "Vrai", "Faux", "Vrai", "", "0", "0", "", "Faux"}));
}

TEST_F(EntryTest, FieldsAfterTheThirteenthAreDropped) {
    // The input has 16 fields. Besides losing the last three, it gains defaults: the empty bar
    // line in field 10 becomes 0 and the empty slur in field 12 becomes Faux.
    SetEvents({Record({"2", "15", "", "0", "0", "Faux", "Vrai", "Faux", "", "0", "", "", "", "", "", ""})});
    Select(2);
    ValidateNote(EditorScopeOf(t.app), false, false);
    EXPECT_EQ(Fields(Partition(2)).size(), 13);
    EXPECT_EQ(Partition(2),
              Record({"2", "15", "", "0", "0", "Faux", "Vrai", "Faux", "", "0", "0", "", "Faux"}));
}

TEST_F(EntryTest, ACursorOutsideTheScoreWritesNothing) {
    SetEvents({Note(10, "4", 1)});
    const std::vector<QString> before = t.app.score.Partition;
    // Zero is the properties record, -3 is negative and 5001 lies one past the last record. None
    // of them is a place for a note, so the commit must leave the score as it was.
    for (const int16_t cursor : {int16_t(0), int16_t(-3), int16_t(5001)}) {
        t.app.score.CurrentNote = cursor;
        ValidateNote(EditorScopeOf(t.app), true, true);
        EXPECT_EQ(t.app.score.Partition, before) << "cursor " << cursor;
    }
    EXPECT_FALSE(t.app.core.Dirty);
}

TEST_F(EntryTest, ACursorPastTheEndOfTheScoreWritesAtTheEnd) {
    SetEvents({Note(10, "4", 1), Note(9, "5", 2)});
    for (const bool advance : {false, true}) {
        SCOPED_TRACE(advance ? "advance" : "in place");
        // Looked up again in each round because the previous one added a note. Round one has
        // events in 2 and 3, so the end is 4: the cursor at 6 writes record 4 and stays there.
        // Round two finds 5, starts at 7, writes record 5 and advances to 6.
        const int end = FirstEmptyRecord(t.app.score);
        t.app.score.CurrentNote = static_cast<int16_t>(end + 2);
        t.app.editor.NoteBuffer.Holes = QStringLiteral("7");
        ValidateNote(EditorScopeOf(t.app), advance, false);
        EXPECT_EQ(RecordFields(Partition(end)).Text(2), QStringLiteral("7"));
        // No gap may appear: every record behind the written one has to be empty, including the
        // one the cursor pointed at.
        for (int i = end + 1; i <= kLastRecord; ++i)
            ASSERT_TRUE(Partition(i).isEmpty()) << "record " << i;
        EXPECT_EQ(CurrentNote(), advance ? end + 1 : end);
    }
}

TEST_F(EntryTest, OnTheSignatureTheBarLineGoesIntoRecordOne) {
    Partition(1) = Record({"10", "3", "4", "1100000", "", "", "", "", "", "6", "0", "", "", "", "", ""});
    // The signature text takes its time from these two values in memory, so they are set to match
    // the 3 and 4 in the record.
    t.app.score.TimeSigBeats = 3;
    t.app.score.TimeSigUnit = 4;
    Select(1);
    Buffer().BarLine = 1;
    Buffer().Holes = "4";
    ValidateNote(EditorScopeOf(t.app), true, true);
    // Only field 10 differs from the original, from 0 to 1; the key and the strong beats pass
    // through unchanged.
    EXPECT_EQ(Partition(1),
              Record({"10", "3", "4", "1100000", "", "", "", "", "", "6", "1", "", "", "", "", ""}));
    EXPECT_FALSE(t.app.core.Dirty);
    EXPECT_TRUE(view.calls.isEmpty()) << view.calls.join(" | ").toStdString();
    // Although an advance was requested, a commit on the signature neither moves the cursor nor
    // clears the holes in the buffer.
    EXPECT_EQ(CurrentNote(), 1);
    EXPECT_EQ(Buffer().Holes, "4");
}

// A signature written without key or strong-beat fields keeps them empty rather than gaining -1.
TEST_F(EntryTest, AShortSignatureKeepsItsMissingFieldsEmpty) {
    Partition(1) = Record({"10", "4", "4"});
    Select(1);
    Buffer().BarLine = 2;
    ValidateNote(EditorScopeOf(t.app), false, false);
    // Three fields grow to sixteen. The bar line goes into field 10, and the gaps before and after
    // it stay empty.
    EXPECT_EQ(Partition(1), Record({"10", "4", "4", "", "", "", "", "", "", "", "2", "", "", "", "", ""}));
    // Fields absent from a short signature are normal and must not be reported as read errors.
    EXPECT_TRUE(t.app.errors.Journal().isEmpty());
}

TEST(SignatureRecordText, WritesSixteenFieldsFromTheTimeInMemory) {
    ScoreState score;
    score.Partition[1] = kDefaultSignatureRecord;
    score.TimeSigBeats = 6;
    score.TimeSigUnit = 8;
    // The 6 and 8 come from memory, not from the record. The second argument, 0, is the bar line
    // in field 10, and each of the sixteen fields ends with a separator.
    EXPECT_EQ(SignatureRecordText(score, 0), QStringLiteral("10¤6¤8¤¤¤¤¤¤¤¤0¤¤¤¤¤¤"));
}

} // namespace
