// The note heard for the edit box: its pitch from the staff position and the accidentals, and when it
// is heard again.
#include "core/note_buffer.h"
#include "core/score.h"
#include "midi/note_hearing.h"
#include "render/layout_state.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct KeyCase {
    const char* name;
    int position;
    int accidental;
    // The accidentals the layout found in force at the record, for the position's letter.
    bool sharpInForce;
    bool flatInForce;
    std::optional<int> key;
};

class BufferNoteKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(BufferNoteKeyTest, GivesTheNoteTheFileWouldSound) {
    const KeyCase& c = GetParam();
    LayoutState layout;
    const int record = 5;
    layout.SharpInEffect[record][KeyLetterIndex(c.position, 1)] = c.sharpInForce;
    layout.FlatInEffect[record][KeyLetterIndex(c.position, 2)] = c.flatInForce;
    NoteBufferRecord buffer;
    buffer.Position = static_cast<int16_t>(c.position);
    buffer.Accidental = static_cast<int16_t>(c.accidental);
    EXPECT_EQ(BufferNoteKey(buffer, layout, record), c.key);
}

INSTANTIATE_TEST_SUITE_P(Pitches, BufferNoteKeyTest,
                         testing::Values(KeyCase{"MiddleLineC", 9, 0, false, false, 72},
                                         KeyCase{"TopLineF", 6, 0, false, false, 77},
                                         KeyCase{"BottomLineE", 14, 0, false, false, 64},
                                         KeyCase{"KeySharpRaisesF", 6, 0, true, false, 78},
                                         KeyCase{"KeyFlatLowersB", 10, 0, false, true, 70},
                                         KeyCase{"OwnSharp", 9, 1, false, false, 73},
                                         KeyCase{"OwnFlat", 9, 2, false, false, 71},
                                         KeyCase{"OwnNaturalCancelsTheKey", 6, 3, true, false, 77},
                                         KeyCase{"OwnSharpOverAKeyFlat", 10, 1, false, true, 72}),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(BufferNoteKeyTest, ARestIsNotHeard) {
    NoteBufferRecord buffer;
    buffer.Rest = true;
    EXPECT_EQ(BufferNoteKey(buffer, LayoutState(), 2), std::nullopt);
}

TEST(NoteToHearTest, TheSameNoteOnTheSameRecordIsHeardOnce) {
    LayoutState layout;
    NoteHearingState hearing;
    NoteBufferRecord buffer;
    buffer.Position = 9;
    EXPECT_EQ(NoteToHear(hearing, buffer, layout, 2, false), 72);
    // A breath or a hole committed: the same note, not heard again.
    EXPECT_EQ(NoteToHear(hearing, buffer, layout, 2, false), std::nullopt);
    // The note moved up a step.
    buffer.Position = 8;
    EXPECT_EQ(NoteToHear(hearing, buffer, layout, 2, false), 74);
    // The same pitch on the next record is another note.
    EXPECT_EQ(NoteToHear(hearing, buffer, layout, 3, false), 74);
}

TEST(NoteToHearTest, NothingIsHeardWithTheSwitchOffOrWhileTheScorePlays) {
    LayoutState layout;
    NoteHearingState hearing;
    NoteBufferRecord buffer;
    buffer.Position = 9;
    EXPECT_EQ(NoteToHear(hearing, buffer, layout, 2, true), std::nullopt);
    hearing.On = false;
    EXPECT_EQ(NoteToHear(hearing, buffer, layout, 2, false), std::nullopt);
    // What was not heard is heard once the switch is on again.
    hearing.On = true;
    EXPECT_EQ(NoteToHear(hearing, buffer, layout, 2, false), 72);
}

} // namespace
