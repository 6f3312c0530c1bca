// Note entry over the real cursor: the melody and the note limit with SelectNote, the layout of new
// slots and the scrolling of the editor itself.
#include "app/editor_scope_of.h"
#include "entry_fixture.h"

#include "app/initialise.h"
#include "editor/cursor.h"
#include "editor/note_entry.h"
#include "platform/key_codes.h"
#include "render/layout.h"

#include <QFile>

namespace {

// Unlike EntryTest it has no recording cursor view: keys go through the editor scope of the
// application, so selections and new slots act on its real score and layout.
class WithCursorTest : public ::testing::Test {
protected:
    WithCursorTest() {
        InitialiseState(t.app, false);
        // Set after InitialiseState, so these are the values in force when the tests start.
        t.app.core.ScoreLoaded = true;
        t.app.display.RepaintOnChange = 1;
    }
    void Keys(std::initializer_list<int> codes) {
        for (const int code : codes)
            EditBoxKeyDown(EditorScopeOf(t.app), code, 0);
    }
    QString& Partition(int index) { return t.app.score.Partition[index]; }

    TestApp t;
    FakeMainView& view = t.view;
};

constexpr int K(int digit) {
    return kKeyNumpad0 + digit;
}

TEST_F(WithCursorTest, TheMelodyWritesTheFixtureRecords) {
    // What a new score does: the cursor goes to record 2, which opens the first slot.
    SelectNote(EditorScopeOf(t.app), 2, true);
    ASSERT_EQ(t.app.score.CurrentNote, 2);
    // Each call enters one note. The slot starts at position 10 and later ones at the previous
    // note's position, so the arrows lead to 8, 9, 10 and 6.
    Keys({kKeyUp, kKeyUp, K(4), kKeySpace, kKeyReturn});
    Keys({kKeyDown, K(4), kKeySpace, kKeySpace, kKeyReturn});
    Keys({kKeyDown, K(5), kKeySpace, kKeyReturn});
    Keys({kKeyUp, kKeyUp, kKeyUp, kKeyUp, K(1), K(0), kKeySpace, kKeyReturn});
    QFile file(QStringLiteral(BRIS_SOURCE_DIR "/tests/editor/fixtures/melody_records.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList expected =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Fields(Partition(2 + i)), Fields(expected[i])) << "record " << 2 + i;
    EXPECT_TRUE(Partition(6).isEmpty());
    EXPECT_EQ(t.app.score.CurrentNote, 6);
    EXPECT_NE(t.app.layout.EventPlace[6].X, 0) << "the new slot has its place";
    EXPECT_EQ(view.statusPanels[2], HintText(2));
}

TEST_F(WithCursorTest, TheLimitFromTheKeyboardShowsOneMessageAndKeepsTheScore) {
    // Fills every slot with varied but valid notes: record 36, for example, gets position 1, hole
    // 7 and breath 1.
    for (int index = 2; index <= kLastSlot; ++index)
        Partition(index) = Note(index % 18 + 1, QString::number(index % 10 + 1), index % 2 + 1);
    // Known contents for the last slot, which the keys at the end edit.
    Partition(kLastSlot) = Note(10, "4", 1);
    // The records were written directly, so the layout has to catch up before the cursor is
    // placed.
    LayOutScoreView(CursorLayoutScopeOf(t.app));
    SelectNote(EditorScopeOf(t.app), kLastSlot, true);
    const std::vector<QString> before = t.app.score.Partition;
    Keys({kKeyReturn});
    EXPECT_EQ(t.prompts.Texts(),
              std::vector<QString>({"Le logiciel est limité à 5000 notes. Vous ne pouvez plus en ajouter."}));
    EXPECT_EQ(t.app.score.Partition, before);
    EXPECT_EQ(t.app.score.CurrentNote, kLastSlot);
    // Editing still works after the refusal: 3 joins hole 4 as "43" and the space bar takes breath
    // 1 to 2.
    Keys({K(3), kKeySpace});
    EXPECT_TRUE(Partition(kLastRecord).isEmpty());
    EXPECT_EQ(Partition(kLastSlot), Note(10, "43", 2));
}

} // namespace
