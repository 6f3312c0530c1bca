// The history of undo and redo: the splices each change keeps, seeded runs of the edit procedures undone
// and redone state by state, the limit of steps, the captions, and the reset of a new score.
#include "edit_ops_fixture.h"
#include "editor/clipboard.h"
#include "editor/commit.h"
#include "editor/edit_commands.h"
#include "editor/edit_ops_state.h"
#include "editor/range_selection.h"
#include "editor/undo.h"
#include "editor/undo_history.h"
#include "support/case_name.h"

#include <functional>
#include <random>

namespace {

// Checks that an edit of the score becomes an undo step which can be taken back and made again
// exactly. The splice cases edit a copy of a numbered score, let DiffRecords find the changed run
// and swap it both ways with SpliceRecords. UndoRunTest drives the editor's procedures from a seed
// and compares images of the score along the way back and forth. The steps depend on order: a
// snapshot is taken before the score is written, since a step is the difference between the two.
struct SpliceCase {
    const char* name;
    int count; // notes of the score before
    std::function<void(std::vector<QString>&)> edit;
    int first;
    size_t before;
    size_t after;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// SpliceCase; without it a failing case is shown as raw bytes.
void PrintTo(const SpliceCase& c, std::ostream* os) {
    *os << c.name;
}

// Note k lies in record k + 1, after the properties and the signature: with 9 notes, records 2 to
// 10 are filled and 11 is the first empty one.
std::vector<QString> NumberedScore(int count) {
    std::vector<QString> records(kRecordCount);
    records[0] = kDefaultPropertiesRecord;
    records[1] = kDefaultSignatureRecord;
    for (int k = 1; k <= count; ++k)
        records[size_t(k) + 1] = NumberedNote(k);
    return records;
}

// Drops the last record to keep the size at kRecordCount, so a score whose last record is filled
// would lose it.
void InsertAt(std::vector<QString>& records, int index, const QString& text) {
    records.insert(records.begin() + index, text);
    records.pop_back();
}

void EraseAt(std::vector<QString>& records, int index, int count) {
    records.erase(records.begin() + index, records.begin() + index + count);
    records.resize(kRecordCount);
}

class SpliceTest : public ::testing::TestWithParam<SpliceCase> {};

TEST_P(SpliceTest, KeepsOnlyTheChangedPlaceAndGivesBothScoresBack) {
    const SpliceCase& c = GetParam();
    const std::vector<QString> before = NumberedScore(c.count);
    std::vector<QString> after = before;
    c.edit(after);
    UndoStep step;
    // Empty records past the last note do not count in the sizes: clearing record 10, the last of
    // 9 notes, gives 1 record before and 0 after, not 1 and 1.
    ASSERT_TRUE(DiffRecords(before, after, step));
    EXPECT_EQ(step.first, c.first);
    EXPECT_EQ(step.before.size(), c.before);
    EXPECT_EQ(step.after.size(), c.after);
    std::vector<QString> records = after;
    // The count to remove is the size of the side now in the score: the after run for an undo, the
    // before run for a redo.
    SpliceRecords(records, step.first, step.after.size(), step.before);
    EXPECT_EQ(records, before);
    SpliceRecords(records, step.first, step.before.size(), step.after);
    EXPECT_EQ(records, after);
}

// In neighbour_copied_before_itself, record 4 is doubled, so it is equal in both scores and the
// first difference is at 5, not at the 4 where the insertion was made. In
// insertion_in_a_full_score the notes end at kLastSlot - 1, so the last one moves to kLastSlot and
// none is lost.
INSTANTIATE_TEST_SUITE_P(
    Changes, SpliceTest,
    ::testing::Values(
        SpliceCase{"commit_in_place", 9, [](auto& r) { r[5] = NumberedNote(50); }, 5, 1, 1},
        SpliceCase{"insertion", 9, [](auto& r) { InsertAt(r, 4, kInsertedTimeRecord); }, 4, 0, 1},
        SpliceCase{"deletion", 9, [](auto& r) { EraseAt(r, 4, 1); }, 4, 1, 0},
        SpliceCase{"last_deleted", 9, [](auto& r) { r[10].clear(); }, 10, 1, 0},
        SpliceCase{"cut_of_three", 9, [](auto& r) { EraseAt(r, 3, 3); }, 3, 3, 0},
        SpliceCase{"pasted_at_the_end", 9,
                   [](auto& r) {
                       r[11] = NumberedNote(1);
                       r[12] = NumberedNote(2);
                   },
                   11, 0, 2},
        SpliceCase{"properties", 9, [](auto& r) { r[0] = QStringLiteral("Titre¤Moi¤¤¤¤90¤¤"); }, 0, 1, 1},
        SpliceCase{"neighbour_copied_before_itself", 9, [](auto& r) { InsertAt(r, 4, r[4]); }, 5, 0, 1},
        SpliceCase{"two_places", 9,
                   [](auto& r) {
                       // A step holds a single run, so two distant changes also take in the equal
                       // records between them: 1 to 8 makes 8 on both sides.
                       r[1] = QStringLiteral("10¤3¤4¤¤¤¤¤¤¤¤¤¤¤¤¤¤");
                       r[8] = NumberedNote(80);
                   },
                   1, 8, 8},
        SpliceCase{"insertion_in_a_full_score", kLastSlot - 2,
                   [](auto& r) { InsertAt(r, 2, kInsertedTimeRecord); }, 2, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpliceTest, EqualScoresMakeNoStep) {
    const std::vector<QString> records = NumberedScore(5);
    UndoStep step;
    EXPECT_FALSE(DiffRecords(records, records, step));
}

// The key as record 1 holds it: "1" for each sharp.
QString KeyDigits(const std::array<bool, 8>& sharps) {
    QString digits;
    for (int i = 1; i <= 7; ++i)
        digits += sharps[size_t(i)] ? QLatin1Char('1') : QLatin1Char('0');
    return digits;
}

// The state an undo or a redo must give back: the records and what is mirrored from records 0 and 1.
struct ScoreImage {
    std::vector<QString> records;
    ScoreMirror mirror;
    bool operator==(const ScoreImage&) const = default;
};

class UndoRunTest : public EditOpsTest, public ::testing::WithParamInterface<unsigned> {
protected:
    ScoreImage Image() const { return {app.score.Partition, MirrorOf(app.score)}; }

    // One change of the score through the editor's own procedures, at a random record.
    void ChangeOnce(std::mt19937& random) {
        EditorScope& scope = EditorScopeOf(app);
        const int end = FirstEmptyRecord(app.score);
        // Can also be the empty record after the last note: with end at 14, the modulo gives 0 to
        // 12 and at 2 to 14. mt19937 with a plain modulo gives the same values with any standard
        // library, so a failing seed can be run again.
        const int at = 2 + int(random() % unsigned(end - 1));
        const int span = int(random() % 3);
        switch (random() % 7) {
        case 0:
            // at may be the empty record, so it is held to the last note. The edit goes into
            // NoteBuffer and reaches the score through ValidateNote.
            SelectNote(scope, std::min(at, end - 1), false);
            app.editor.NoteBuffer.Holes = QString::number(random() % 10);
            app.editor.NoteBuffer.Position = int16_t(3 + random() % 12);
            ValidateNote(scope, false, false);
            break;
        case 1:
            InsertTime(scope, int16_t(at));
            break;
        case 2:
            DeleteTime(scope, int16_t(at));
            break;
        case 3:
            PerformRangeOperation(scope, RangeCut, QString::number(at - 1), QString::number(at - 1 + span));
            break;
        case 4:
            app.editOps.PasteMode = int16_t(PasteAtEnd + random() % 3);
            PerformRangeOperation(scope, RangePaste, QString::number(at - 1), QString());
            break;
        case 5: // what the signature dialog writes, with the state it mirrors
            // Taken after the writes, the snapshot would already hold the new signature and leave
            // nothing to undo. The record and the fields change together because ScoreImage
            // compares both.
            TakeUndoSnapshot(scope.undo, UndoAction::Signature);
            app.score.TimeSigBeats = int16_t(2 + random() % 5);
            app.score.KeySharps[1 + random() % 7] ^= true;
            app.score.Partition[1] = QStringLiteral("10¤%1¤4¤%2¤¤¤¤¤¤2¤0¤¤¤¤¤¤")
                                         .arg(app.score.TimeSigBeats)
                                         .arg(KeyDigits(app.score.KeySharps));
            break;
        default: // what the properties dialog writes
            TakeUndoSnapshot(scope.undo, UndoAction::Propriétés);
            app.score.Tempo = int16_t(40 + random() % 200);
            app.score.Partition[0] = QStringLiteral("Air¤Moi¤¤¤¤%1¤¤").arg(app.score.Tempo);
            break;
        }
    }
};

TEST_P(UndoRunTest, EveryStateComesBackByteForByteBackwardsAndForwards) {
    FillScore(app, 12);
    cursor.width = 9000;
    // The clipboard holds something to paste from the start.
    PerformRangeOperation(EditorScopeOf(app), RangeCopy, QStringLiteral("1"), QStringLiteral("2"));
    std::mt19937 random(GetParam());
    std::vector<ScoreImage> states{Image()};
    // An edit that leaves the image as it was, such as the same tempo drawn again, adds no state
    // and must make no step either, or the undo loop would fall out of line. The loop ends with
    // 301 images, the start and 300 changes, which stays below the limit of steps.
    while (states.size() <= 300) {
        ChangeOnce(random);
        if (!(Image() == states.back()))
            states.push_back(Image());
    }
    EditorScope& scope = EditorScopeOf(app);
    // The test comes before the subtraction: with 301 images the body runs from k = 299 down to 0,
    // leaving out the last image, which is the current score.
    for (size_t k = states.size() - 1; k-- > 0;) {
        RestoreUndo(scope);
        ASSERT_TRUE(Image() == states[k])
            << "undo to state " << k << " records " << (app.score.Partition == states[k].records);
    }
    const ScoreImage first = Image();
    RestoreUndo(scope);
    EXPECT_TRUE(Image() == first) << "nothing is left to undo";
    for (size_t k = 1; k < states.size(); ++k) {
        RedoUndone(scope);
        ASSERT_TRUE(Image() == states[k]) << "redo to state " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoRunTest, ::testing::Values(7u, 8u, 9u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + CaseNumber(info.param);
                         });

TEST_F(EditOpsTest, TheOldestStepsGoBeyondTheLimitAndANewChangeForgetsTheRedo) {
    FillScore(app, 3);
    EditorScope& scope = EditorScopeOf(app);
    std::vector<QString> kept;
    // Five changes more than the limit push out the steps of k = 0 to 4, so the oldest state
    // within reach is the one after k = 4, copied in kept. The undo loop below asks for three
    // steps too many, which must change nothing.
    for (int k = 0; k < int(kUndoStepLimit) + 5; ++k) {
        TakeUndoSnapshot(scope.undo, UndoAction::Saisie);
        app.score.Partition[3] = NumberedNote(100 + k);
        if (k == 4)
            kept = app.score.Partition;
    }
    for (size_t k = 0; k < kUndoStepLimit + 3; ++k)
        RestoreUndo(scope);
    EXPECT_EQ(app.score.Partition, kept) << "the last 1000 steps are undone, no more";
    RedoUndone(scope);
    EXPECT_EQ(app.score.Partition[3], NumberedNote(105));
    // Inserting at record 2 moves record 3 to 4, where note 105 is then expected; a redo that
    // survived would bring in 106.
    InsertTime(scope, 2);
    RedoUndone(scope);
    EXPECT_EQ(app.score.Partition[2], kInsertedTimeRecord) << "a new change leaves nothing to redo";
    EXPECT_EQ(app.score.Partition[4], NumberedNote(105));
}

TEST_F(EditOpsTest, TheCaptionsNameWhatUndoAndRedoWouldDo) {
    FillScore(app, 5);
    EditorScope& scope = EditorScopeOf(app);
    const auto captions = [&] {
        const UndoCaptions c = UndoCaptionsOf(scope.editOps, scope.score);
        return c.undo + QStringLiteral(" / ") + c.redo;
    };
    EXPECT_EQ(captions(), QStringLiteral("Annuler / Rétablir"));
    InsertTime(scope, 3);
    EXPECT_EQ(captions(), QStringLiteral("Annuler l'insertion d'un temps / Rétablir"));
    DeleteTime(scope, 4);
    EXPECT_EQ(captions(), QStringLiteral("Annuler la suppression d'un temps / Rétablir"));
    PerformRangeOperation(scope, RangeCut, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(captions(), QStringLiteral("Annuler la coupe / Rétablir"));
    app.editOps.PasteMode = PasteAtEnd;
    PerformRangeOperation(scope, RangePaste, QStringLiteral("1"), QString());
    EXPECT_EQ(captions(), QStringLiteral("Annuler le collage / Rétablir"));
    RestoreUndo(scope);
    EXPECT_EQ(captions(), QStringLiteral("Annuler la coupe / Rétablir le collage"));
    // With the paste already undone, these three take back the cut, the deletion and the
    // insertion, so the oldest step is the next to redo.
    RestoreUndo(scope);
    RestoreUndo(scope);
    RestoreUndo(scope);
    EXPECT_EQ(captions(), QStringLiteral("Annuler / Rétablir l'insertion d'un temps"));
    // Copying changes nothing: there is still the insertion to redo.
    PerformRangeOperation(scope, RangeCopy, QStringLiteral("1"), QStringLiteral("2"));
    EXPECT_EQ(captions(), QStringLiteral("Annuler / Rétablir l'insertion d'un temps"));
    SelectNote(scope, 3, false);
    app.editor.NoteBuffer.Holes = QStringLiteral("7");
    ValidateNote(scope, false, false);
    EXPECT_EQ(captions(), QStringLiteral("Annuler la saisie / Rétablir"));
}

TEST_F(EditOpsTest, AnUndoBackToTheSavedScoreLeavesItModified) {
    FillScore(app, 3);
    app.core.Dirty = false;
    InsertTime(EditorScopeOf(app), 3);
    MenuAnnuler(EditorScopeOf(app));
    EXPECT_TRUE(app.core.Dirty);
}

TEST_F(EditOpsTest, ANewScoreForgetsTheHistory) {
    FillScore(app, 3);
    InsertTime(EditorScopeOf(app), 3);
    // Moves the insertion to the redo side, so the reset has a step to forget there and the redo
    // below would show it if it stayed.
    MenuAnnuler(EditorScopeOf(app));
    InitialiseState(app, false);
    const std::vector<QString> fresh = app.score.Partition;
    MenuRétablir(EditorScopeOf(app));
    MenuAnnuler(EditorScopeOf(app));
    EXPECT_EQ(app.score.Partition, fresh);
    EXPECT_TRUE(app.editOps.History.undo.empty());
    EXPECT_TRUE(app.editOps.History.redo.empty());
}

TEST_F(EditOpsTest, TheCommitsOfOneCommandMakeOneStep) {
    FillScore(app, 4);
    const std::vector<QString> before = app.score.Partition;
    EditorScope& scope = EditorScopeOf(app);
    {
        // The group lasts until the closing brace, which must come before the undo. Its own action
        // names the step, so the caption speaks of the bar line and not of an entry.
        const UndoStepGroup step(scope.undo, UndoAction::BarreMesure);
        for (int i = 2; i <= 4; ++i) {
            SelectNote(scope, i, false);
            app.editor.NoteBuffer.BarLine = 1;
            ValidateNote(scope, false, false);
        }
    }
    EXPECT_EQ(UndoCaptionsOf(scope.editOps, scope.score).undo, QStringLiteral("Annuler la barre de mesure"));
    RestoreUndo(scope);
    EXPECT_EQ(app.score.Partition, before);
}

} // namespace
