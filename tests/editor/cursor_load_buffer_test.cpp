// LoadNoteBuffer: the record under the cursor read into the edit buffer, field by field.
#include "core/score.h"
#include "editor/cursor.h"

#include <gtest/gtest.h>

namespace {

// A buffer whose every member differs from what the records below hold.
NoteBufferRecord Marked() {
    NoteBufferRecord b;
    b.Kind = 5;
    b.Position = 17;
    b.Holes = QStringLiteral("old");
    b.Breath = 1;
    b.Accidental = 3;
    b.Dotted = true;
    b.Rest = true;
    b.Triplet = true;
    b.Text = QStringLiteral("old text");
    b.Effect = 2;
    b.BarLine = 4;
    b.Chord = QStringLiteral("old chord");
    b.Slur = true;
    return b;
}

class LoadBufferTest : public ::testing::Test {
protected:
    NoteBufferRecord Load(const QString& record) {
        score.Partition[5] = record;
        NoteBufferRecord b = Marked();
        LoadNoteBuffer(score, 5, b);
        return b;
    }
    ScoreState score;
};

TEST_F(LoadBufferTest, AFullRecordReplacesEveryMember) {
    const NoteBufferRecord b = Load(QStringLiteral("3¤9¤¤0¤2¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(b.Kind, 3);
    EXPECT_EQ(b.Position, 9);
    EXPECT_TRUE(b.Holes.isEmpty());
    EXPECT_EQ(b.Breath, 0);
    EXPECT_EQ(b.Accidental, 2);
    EXPECT_FALSE(b.Dotted);
    EXPECT_FALSE(b.Rest);
    EXPECT_FALSE(b.Triplet);
    EXPECT_TRUE(b.Text.isEmpty());
    EXPECT_EQ(b.Effect, 0);
    EXPECT_EQ(b.BarLine, 0);
    EXPECT_TRUE(b.Chord.isEmpty());
    EXPECT_FALSE(b.Slur);
}

TEST_F(LoadBufferTest, TheMidiImportsBooleansReadLikeTheEditorsOwn) {
    const NoteBufferRecord b = Load(QStringLiteral("2¤10¤4¤1¤0¤True¤False¤True¤¤0¤0¤¤True¤"));
    EXPECT_TRUE(b.Dotted);
    EXPECT_FALSE(b.Rest);
    EXPECT_TRUE(b.Triplet);
    EXPECT_TRUE(b.Slur);
}

TEST_F(LoadBufferTest, AShortRecordLeavesTheMissingMembersAsTheyWere) {
    // The placeholder of a new slot has 11 fields: no chord, no slur.
    const NoteBufferRecord b = Load(kSlotPlaceholderRecord);
    EXPECT_EQ(b.Kind, 2);
    EXPECT_EQ(b.Position, 5);
    EXPECT_EQ(b.Holes, QStringLiteral("1"));
    EXPECT_EQ(b.BarLine, 0);
    EXPECT_EQ(b.Chord, QStringLiteral("old chord"));
    EXPECT_TRUE(b.Slur);
}

TEST_F(LoadBufferTest, AFieldNotClosedBySeparatorIsNoField) {
    const NoteBufferRecord b = Load(QStringLiteral("1¤11"));
    EXPECT_EQ(b.Kind, 1);
    EXPECT_EQ(b.Position, 17);
}

TEST_F(LoadBufferTest, NumbersThatDoNotConvertLeaveTheirMembers) {
    const NoteBufferRecord b = Load(QStringLiteral("x¤¤4¤y¤¤¤¤¤t¤¤¤¤¤"));
    EXPECT_EQ(b.Kind, 5);
    EXPECT_EQ(b.Position, 17);
    EXPECT_EQ(b.Holes, QStringLiteral("4"));
    EXPECT_EQ(b.Breath, 1);
    EXPECT_TRUE(b.Dotted);
    EXPECT_EQ(b.Text, QStringLiteral("t"));
    EXPECT_EQ(b.Effect, 2);
    EXPECT_TRUE(b.Chord.isEmpty());
}

TEST_F(LoadBufferTest, AnEmptyRecordClearsHolesBreathBarTextAndRestOnly) {
    const NoteBufferRecord b = Load(QString());
    EXPECT_TRUE(b.Holes.isEmpty());
    EXPECT_EQ(b.Breath, 0);
    EXPECT_EQ(b.BarLine, 0);
    EXPECT_TRUE(b.Text.isEmpty());
    EXPECT_FALSE(b.Rest);
    EXPECT_EQ(b.Kind, 5);
    EXPECT_EQ(b.Position, 17);
    EXPECT_EQ(b.Accidental, 3);
    EXPECT_TRUE(b.Dotted);
    EXPECT_TRUE(b.Triplet);
    EXPECT_EQ(b.Effect, 2);
    EXPECT_EQ(b.Chord, QStringLiteral("old chord"));
    EXPECT_TRUE(b.Slur);
}

TEST_F(LoadBufferTest, TheSignatureRecordLoadsItsFiguresAsKindAndPosition) {
    const NoteBufferRecord b = Load(kDefaultSignatureRecord);
    EXPECT_EQ(b.Kind, 10);
    EXPECT_EQ(b.Position, 4);
    EXPECT_EQ(b.Holes, QStringLiteral("4"));
}

} // namespace
