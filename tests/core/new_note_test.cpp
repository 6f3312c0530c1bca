// Opening a new event slot: the placeholder during layout, the cursor, the buffer, and the 5000-note limit.
#include "core/errors.h"
#include "core/note_buffer.h"
#include "core/score.h"
#include "support/fake_prompts.h"

#include <gtest/gtest.h>

namespace {

// Records what NewNote asks of the view, with what the slot held at the time of the layout.
class RecordingSlotView : public NoteSlotView {
public:
    explicit RecordingSlotView(const ScoreState& score) : score_(score) {}

    void LayOutScoreView() override {
        calls.push_back("layout");
        const int slot = FirstEmptyRecord(score_) - 1;
        laidOutSlot = slot;
        laidOutRecord = score_.Partition[slot];
        cursorAtLayout = score_.CurrentNote;
    }
    void SelectCurrentNoteShown() override {
        calls.push_back("select " + std::to_string(score_.CurrentNote) +
                        (score_.Partition[score_.CurrentNote].isEmpty() ? " empty" : " filled"));
    }
    void ScrollToCurrentNote() override { calls.push_back("scroll " + std::to_string(score_.CurrentNote)); }

    std::vector<std::string> calls;
    int laidOutSlot = -1;
    QString laidOutRecord;
    int cursorAtLayout = -1;

private:
    const ScoreState& score_;
};

class NewNoteTest : public testing::Test {
protected:
    NewNoteTest() {
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = kDefaultSignatureRecord;
        buffer.Kind = 4;
        buffer.Position = 12;
        buffer.Holes = QStringLiteral("3-4");
        buffer.Breath = 2;
        buffer.Accidental = 1;
        buffer.Dotted = true;
        buffer.Rest = true;
        buffer.Triplet = true;
        buffer.Text = QStringLiteral("texte");
        buffer.Effect = 3;
        buffer.BarLine = 13;
        buffer.Chord = QStringLiteral("Am");
        buffer.Slur = true;
    }

    void FillEvents(int first, int last) {
        for (int i = first; i <= last; ++i) {
            score.Partition[i] = QStringLiteral("2\u00A45\u00A4");
        }
    }

    FakePrompts prompts;
    ErrorReporter errors{prompts};
    ScoreState score;
    NoteBufferRecord buffer;
    RecordingSlotView view{score};
};

TEST_F(NewNoteTest, LaysOutThePlaceholderThenLeavesTheSlotEmptyAndSelected) {
    FillEvents(2, 6);
    score.CurrentNote = 4;
    EXPECT_TRUE(NewNote(score, buffer, errors, view));
    EXPECT_EQ(view.laidOutSlot, 7);
    EXPECT_EQ(view.laidOutRecord, "2¤5¤1¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤");
    EXPECT_EQ(view.cursorAtLayout, 4) << "the cursor moves after the layout";
    EXPECT_EQ(score.CurrentNote, 7);
    EXPECT_TRUE(score.Partition[7].isEmpty());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"layout", "select 7 empty", "scroll 7"}));
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_EQ(errors.Journal(), QString());
}

TEST_F(NewNoteTest, FirstSlotOfAnEmptyScoreIsRecord2) {
    EXPECT_TRUE(NewNote(score, buffer, errors, view));
    EXPECT_EQ(view.laidOutSlot, 2);
    EXPECT_EQ(score.CurrentNote, 2);
    EXPECT_EQ(score.Partition[0], kDefaultPropertiesRecord);
    EXPECT_EQ(score.Partition[1], kDefaultSignatureRecord);
}

TEST_F(NewNoteTest, ClearsTheNoteMembersAndKeepsTheRhythmMembers) {
    ASSERT_TRUE(NewNote(score, buffer, errors, view));
    EXPECT_EQ(buffer.Holes, QString());
    EXPECT_EQ(buffer.Breath, 0);
    EXPECT_EQ(buffer.Accidental, 0);
    EXPECT_EQ(buffer.Effect, 0);
    EXPECT_EQ(buffer.BarLine, 0);
    EXPECT_EQ(buffer.Chord, QString());
    EXPECT_EQ(buffer.Text, QString());
    EXPECT_FALSE(buffer.Slur);
    EXPECT_EQ(buffer.Kind, 4);
    EXPECT_EQ(buffer.Position, 12);
    EXPECT_TRUE(buffer.Dotted);
    EXPECT_TRUE(buffer.Rest);
    EXPECT_TRUE(buffer.Triplet);
}

TEST_F(NewNoteTest, LastSlotIsRecord4999) {
    FillEvents(2, 4998);
    EXPECT_TRUE(NewNote(score, buffer, errors, view));
    EXPECT_EQ(score.CurrentNote, 4999);
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_F(NewNoteTest, AtTheLimitShowsTheMessageAndChangesNothing) {
    FillEvents(2, 4999);
    score.CurrentNote = 4321;
    const std::vector<QString> before = score.Partition;
    const NoteBufferRecord bufferBefore = buffer;

    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(NewNote(score, buffer, errors, view));
        ASSERT_EQ(prompts.Asked().size(), static_cast<size_t>(attempt))
            << "the message shows on each attempt";
        const AskedPrompt& box = prompts.Asked().back();
        EXPECT_EQ(box.title, "Brisalto - Erreur #22");
        EXPECT_EQ(box.text, "Le logiciel est limité à 5000 notes. Vous ne pouvez plus en ajouter.");
    }
    EXPECT_EQ(errors.Journal(), "* Brisalto - Limite de 5000 notes atteinte.\r\n"
                                "* Brisalto - Limite de 5000 notes atteinte.\r\n");
    EXPECT_TRUE(score.Partition[kLastRecord].isEmpty());
    EXPECT_EQ(score.Partition, before);
    EXPECT_EQ(score.CurrentNote, 4321);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(buffer.Holes, bufferBefore.Holes);
    EXPECT_EQ(buffer.Chord, bufferBefore.Chord);
    EXPECT_EQ(buffer.Breath, bufferBefore.Breath);
    EXPECT_TRUE(buffer.Slur);
}

TEST_F(NewNoteTest, SlotIsTheFirstGapEvenBeforeLaterRecords) {
    FillEvents(2, 4);
    FillEvents(6, 8);
    EXPECT_TRUE(NewNote(score, buffer, errors, view));
    EXPECT_EQ(score.CurrentNote, 5);
}

} // namespace
