// What UpdateEditToolbar shows for a note being entered, and that it shows nothing during an import.
#include "core/app_state.h"
#include "core/note_buffer.h"
#include "editor/toolbar_state.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

struct StateCase {
    const char* name;
    std::function<void(NoteBufferRecord&)> set;
    EditToolbarState expected;
};

EditToolbarState State(int kind, int accidental, bool dotted, bool triplet, bool rest, bool slur,
                       int effect) {
    EditToolbarState state;
    state.Kind = kind;
    state.Accidental = accidental;
    state.Dotted = dotted;
    state.Triplet = triplet;
    state.Rest = rest;
    state.Slur = slur;
    state.Effect = effect;
    return state;
}

TEST(EditToolbarStateTest, EachMemberShowsOnItsButton) {
    const StateCase cases[] = {
        {"fresh buffer", [](NoteBufferRecord&) {}, State(2, 0, false, false, false, false, 0)},
        {"appogiature", [](NoteBufferRecord& b) { b.Kind = 5; }, State(5, 0, false, false, false, false, 0)},
        {"ronde", [](NoteBufferRecord& b) { b.Kind = 0; }, State(0, 0, false, false, false, false, 0)},
        {"natural", [](NoteBufferRecord& b) { b.Accidental = 3; },
         State(2, 3, false, false, false, false, 0)},
        {"switches",
         [](NoteBufferRecord& b) {
             b.Dotted = true;
             b.Triplet = true;
             b.Rest = true;
             b.Slur = true;
         },
         State(2, 0, true, true, true, true, 0)},
        {"slide", [](NoteBufferRecord& b) { b.Effect = 3; }, State(2, 0, false, false, false, false, 3)},
        {"a kind beyond the buttons presses none", [](NoteBufferRecord& b) { b.Kind = 6; },
         State(-1, 0, false, false, false, false, 0)},
        {"negative values press none",
         [](NoteBufferRecord& b) {
             b.Kind = -1;
             b.Accidental = -2;
             b.Effect = -1;
         },
         State(-1, 0, false, false, false, false, 0)},
        {"accidental and effect beyond the buttons",
         [](NoteBufferRecord& b) {
             b.Accidental = 4;
             b.Effect = 4;
         },
         State(2, 0, false, false, false, false, 0)},
    };
    const CoreState core;
    for (const StateCase& c : cases) {
        NoteBufferRecord buffer;
        c.set(buffer);
        const std::optional<EditToolbarState> state = EditToolbarStateFor(core, buffer);
        ASSERT_TRUE(state.has_value()) << c.name;
        EXPECT_EQ(*state, c.expected) << c.name;
    }
}

TEST(EditToolbarStateTest, NothingWhileTheImportHoldsTheWindow) {
    CoreState core;
    core.ImportBusy = true;
    EXPECT_FALSE(EditToolbarStateFor(core, NoteBufferRecord()).has_value());
}

} // namespace
