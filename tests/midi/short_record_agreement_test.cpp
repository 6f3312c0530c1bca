// A short record read by the layout, the MIDI generation and the editor: all three take from it the same
// event, and none takes a field from a record split earlier by someone else.
#include "core/errors.h"
#include "core/note_buffer.h"
#include "core/score.h"
#include "editor/cursor.h"
#include "midi/event_reader.h"
#include "midi/event_values.h"
#include "render/display_state.h"
#include "render/layout.h"
#include "render/layout_state.h"
#include "support/fake_prompts.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

constexpr int kWidth = 40000;

class ShortRecordAgreement : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLayoutState(layout);
        score.Partition[0] = kDefaultPropertiesRecord;
        // A signature written without its key, strong-beat and bar-line fields.
        score.Partition[1] = QStringLiteral("10\u00A43\u00A44\u00A4");
        score.TimeSigBeats = 3;
        // A quarter note that stops after its accidental: no dot, rest, triplet or bar-line field.
        score.Partition[2] = QStringLiteral("2\u00A49\u00A44\u00A41\u00A40\u00A4");
        score.Partition[3] = QStringLiteral("2\u00A49\u00A44\u00A41\u00A40\u00A4Faux\u00A4Faux\u00A4Faux"
                                            "\u00A4\u00A40\u00A40\u00A4\u00A4Faux\u00A4");
        // The split buffer as a drawing of a dotted triplet sharp closing a bar would leave it.
        score.Partition[4999] = QStringLiteral("3\u00A49\u00A4\u00A40\u00A41\u00A4Vrai\u00A4Faux\u00A4Vrai"
                                               "\u00A4\u00A40\u00A41\u00A4\u00A4Faux\u00A4");
        ExtractNoteAll(score, 4999, errors);
    }
    void Layout() { LayoutScore(layout, score, display, errors, kWidth); }

    FakePrompts prompts;
    ErrorReporter errors{prompts};
    ScoreState score;
    DisplayState display;
    LayoutState layout;
};

TEST_F(ShortRecordAgreement, LayoutMidiAndEditorReadThePlainQuarterTheRecordHolds) {
    Layout();
    const int w = score.BeatWidth;
    // Layout: the signature takes 3 W with no sign before it and no bar after it; the short note then
    // counts as a plain quarter (4 W), the next note follows it with no bar line between them.
    EXPECT_EQ(layout.EventPlace[1].X, display.LeftMargin + 500);
    EXPECT_EQ(layout.BarPlace[2].X, 0);
    EXPECT_EQ(layout.EventPlace[2].X - layout.EventPlace[1].X, 3 * w);
    EXPECT_EQ(layout.EventPlace[3].X - layout.EventPlace[2].X, 4 * w);
    EXPECT_EQ(layout.BarPlace[3].X, 0);

    // MIDI: the same quarter, 480 ticks, no bar code.
    const MidiEventFields midi = ReadMidiEvent(score.Partition[2]);
    EXPECT_TRUE(midi.playable);
    EXPECT_EQ(EventTicks(midi.kind, midi.dotted, midi.triplet), 480);
    EXPECT_EQ(midi.barCode, 0);
    EXPECT_EQ(ReadMidiEvent(score.Partition[1]).barCode, 0);

    // Editor: moving from the signature onto the note, the buffer mirrors the same quarter.
    NoteBufferRecord buffer;
    LoadNoteBuffer(score, 1, buffer);
    LoadNoteBuffer(score, 2, buffer);
    EXPECT_EQ(buffer.Kind, 2);
    EXPECT_EQ(buffer.Position, 9);
    EXPECT_FALSE(buffer.Dotted);
    EXPECT_FALSE(buffer.Triplet);
    EXPECT_EQ(buffer.BarLine, 0);
    EXPECT_EQ(buffer.Accidental, 0);
}

TEST_F(ShortRecordAgreement, TheLayoutDoesNotDependOnWhatTheSplitBufferHeldBefore) {
    Layout();
    const LayoutState first = layout;
    ResetLayoutState(layout);
    score.NoteFields = {};
    Layout();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(layout.EventPlace[i].X, first.EventPlace[i].X) << "record " << i;
        EXPECT_EQ(layout.BarPlace[i + 1].X, first.BarPlace[i + 1].X) << "bar after " << i;
    }
}

} // namespace
