// A layout asked again keeps its places only while its score, width and margins are those it was made from.
#include "layout_fixture.h"

#include <functional>

namespace layout_test {
namespace {

struct Change {
    const char* name;
    std::function<void(ScoreState&, DisplayState&)> apply;
};

class LayoutRepeatTest : public LayoutScoreTest, public ::testing::WithParamInterface<Change> {
protected:
    // Eight crotchets of 150 twips: the bar lines and the line breaks follow every change below.
    void Fill() {
        for (int i = 0; i < 8; ++i) {
            Add(Ev{});
        }
    }
    // The places a layout on a fresh state gives for the score as it stands now.
    LayoutState Fresh(int surfaceWidth) {
        LayoutState fresh;
        ResetLayoutState(fresh);
        ScoreState copy = score;
        copy.NoteFields = before;
        LayoutScore(fresh, copy, display, errors, surfaceWidth);
        return fresh;
    }
    std::array<QString, kNoteFieldCount> before;
};

TEST_P(LayoutRepeatTest, TheSecondLayoutFollowsTheChangeAsAFreshOneWould) {
    Fill();
    Layout(6000);
    int width = 6000;
    GetParam().apply(score, display);
    if (!score.Partition[next].isEmpty()) {
        ++next;
    }
    if (std::string(GetParam().name) == "narrower") {
        width = 4500;
    }
    before = score.NoteFields;
    const LayoutState fresh = Fresh(width);
    Layout(width);
    // Past the first empty record a layout leaves the places as they were.
    for (int i = 1; i <= fresh.LastEvent; ++i) {
        EXPECT_EQ(X(i), fresh.EventPlace[i].X) << "record " << i;
        EXPECT_EQ(LineOf(i), fresh.EventPlace[i].Line) << "record " << i;
        EXPECT_EQ(layout.BarPlace[i + 1].X, fresh.BarPlace[i + 1].X) << "bar after " << i;
    }
    EXPECT_EQ(layout.LineCount, fresh.LineCount);
    EXPECT_TRUE(errors.Journal().isEmpty());
    EXPECT_EQ(layout.LastEvent, fresh.LastEvent);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutRepeatTest,
    ::testing::Values(
        Change{"nothing", [](ScoreState&, DisplayState&) {}},
        Change{"record_replaced",
               [](ScoreState& score, DisplayState&) { score.Partition[4] = EventRecord(Ev{.kind = 0}); }},
        // Written in place: the text the layout kept must not follow it.
        Change{"record_written_in_place",
               [](ScoreState& score, DisplayState&) { score.Partition[5][0] = QChar(u'1'); }},
        Change{"record_appended",
               [](ScoreState& score, DisplayState&) { score.Partition[10] = EventRecord(Ev{.kind = 1}); }},
        Change{"record_cleared", [](ScoreState& score, DisplayState&) { score.Partition[6].clear(); }},
        Change{"narrower", [](ScoreState&, DisplayState&) {}},
        Change{"left_margin", [](ScoreState&, DisplayState& display) { display.LeftMargin = 2000; }},
        Change{"beat_width", [](ScoreState& score, DisplayState&) { score.BeatWidth = 250; }},
        Change{"time_signature", [](ScoreState& score, DisplayState&) { score.TimeSigBeats = 2; }},
        Change{"key_signature", [](ScoreState& score, DisplayState&) { score.KeySharps[1] = true; }}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(LayoutScoreTest, ANewScoreIsLaidOutAfreshOverTheSameTexts) {
    for (int i = 0; i < 4; ++i) {
        Add(Ev{});
    }
    Layout();
    ASSERT_NE(X(3), 0);
    ResetLayoutState(layout);
    Layout();
    EXPECT_NE(X(3), 0);
}

TEST_F(LayoutScoreTest, ABarTooWideReportsOnceForTheSameScoreAndWidthAndAgainAtAnother) {
    Add(Ev{.kind = 0});
    Layout(1000);
    const qsizetype once = errors.Journal().size();
    ASSERT_GT(once, 0);
    Layout(1000);
    EXPECT_EQ(errors.Journal().size(), once);
    Layout(900);
    EXPECT_GT(errors.Journal().size(), once);
}

TEST_F(LayoutScoreTest, TheSplitBufferEndsAsALayoutLeavesIt) {
    for (int i = 0; i < 3; ++i) {
        Add(Ev{.position = 7});
    }
    Layout();
    const std::array<QString, kNoteFieldCount> left = score.NoteFields;
    score.NoteFields.fill(QStringLiteral("x"));
    Layout();
    for (int field = 0; field < 13; ++field) {
        EXPECT_EQ(score.NoteFields[field], left[field]) << "field " << field;
    }
    // No record has that many fields: the layout leaves it alone.
    EXPECT_EQ(score.NoteFields[kNoteFieldCount - 1], QStringLiteral("x"));
}

} // namespace
} // namespace layout_test
