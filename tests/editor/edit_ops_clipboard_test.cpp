// Cut, copy and paste through the range dialog's OK: the clipboard, each paste mode, the range limits,
// the 5000-note limit, undo and Dirty.
#include "app/editor_scope_of.h"
#include "edit_ops_fixture.h"

#include "editor/clipboard.h"
#include "editor/edit_commands.h"
#include "editor/edit_dialogs.h"
#include "editor/undo.h"
#include "support/case_name.h"

namespace {

const QString kLimitMessage =
    QStringLiteral("Le logiciel est limité à 5000 notes. Vous ne pouvez plus en ajouter.");

QStringList ClipboardLabels(const EditOpsState& editOps) {
    ScoreState holder;
    for (int k = 1; k <= ClipboardCount(editOps); ++k)
        holder.Partition[k + 1] = editOps.ScoreClipboard[k];
    return EventLabels(holder);
}

class ClipboardTest : public EditOpsTest {
protected:
    void PutInClipboard(std::initializer_list<int> numbers) {
        int entry = 1;
        for (const int number : numbers)
            app.editOps.ScoreClipboard[entry++] = NumberedNote(number);
    }
    void Paste(int16_t mode, const char* start) {
        app.editOps.PasteMode = mode;
        PerformRangeOperation(EditorScopeOf(app), RangePaste, QString::fromUtf8(start), QString());
    }
};

TEST_F(ClipboardTest, CutOfNotesThreeToFiveTakesThemOutAndUndoBringsThemBack) {
    FillScore(app, 9);
    const std::vector<QString> before = app.score.Partition;
    app.score.CurrentNote = 7;
    PerformRangeOperation(EditorScopeOf(app), RangeCut, QStringLiteral("3"), QStringLiteral("5"));
    EXPECT_EQ(ClipboardLabels(app.editOps), Labels("3 4 5"));
    EXPECT_EQ(app.editOps.ScoreClipboard[1], before[4]);
    EXPECT_EQ(Events(), Labels("1 2 6 7 8 9"));
    EXPECT_TRUE(app.core.Dirty);
    EXPECT_TRUE(app.core.Interactive);
    // The cursor keeps its index and takes the record now there into the buffer; the selection redraws
    // the score (RepaintOnChange 1 in the delivered settings).
    EXPECT_EQ(app.score.CurrentNote, 7);
    EXPECT_EQ(app.editor.NoteBuffer.Holes, QStringLiteral("9"));
    EXPECT_EQ(t.view.CursorSteps(),
              (QStringList{QStringLiteral("SelectNote 7 shown"), QStringLiteral("RedrawScore")}));
    MenuAnnuler(EditorScopeOf(app));
    EXPECT_EQ(app.score.Partition, before);
}

TEST_F(ClipboardTest, CopyReplacesTheWholeClipboardAndLeavesTheScore) {
    FillScore(app, 9);
    PutInClipboard({101, 102, 103, 104, 105, 106});
    const std::vector<QString> before = app.score.Partition;
    PerformRangeOperation(EditorScopeOf(app), RangeCopy, QStringLiteral("2"), QStringLiteral("4"));
    EXPECT_EQ(ClipboardLabels(app.editOps), Labels("2 3 4"));
    EXPECT_TRUE(app.editOps.ScoreClipboard[4].isEmpty());
    EXPECT_TRUE(app.editOps.ScoreClipboard[6].isEmpty());
    EXPECT_EQ(app.score.Partition, before);
    EXPECT_FALSE(app.core.Dirty);
}

struct RangeCase {
    const char* start;
    const char* end;
    const char* clipboard;
};

class RangeLimitsTest : public ClipboardTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeLimitsTest, CopyTakesOnlyEventsOfTheRange) {
    FillScore(app, 9);
    PutInClipboard({101});
    PerformRangeOperation(EditorScopeOf(app), RangeCopy, QString::fromUtf8(GetParam().start),
                          QString::fromUtf8(GetParam().end));
    EXPECT_EQ(ClipboardLabels(app.editOps), Labels(GetParam().clipboard));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, RangeLimitsTest,
    ::testing::Values(RangeCase{"4", "4", "4"},         // one note: the menus open the dialog that way
                      RangeCase{"5", "3", ""},          // end before start: nothing
                      RangeCase{"0", "2", "1 2"},       // note 0 is the signature: never copied
                      RangeCase{"8", "4999", "8 9"},    // past the last event
                      RangeCase{"3", "", ""},           // an unreadable end reads as 0
                      RangeCase{"2.5", "3.5", "2 3 4"}, // halves to even: 2 and 4
                      RangeCase{" 6 ", "7", "6 7"}),
    [](const testing::TestParamInfo<RangeLimitsTest::ParamType>& info) {
        return "From" + CaseText(info.param.start) + "_To" + CaseText(info.param.end);
    });

TEST_F(ClipboardTest, CutWithTheEndBeforeTheStartEmptiesTheClipboardOnly) {
    FillScore(app, 5);
    PutInClipboard({101, 102});
    const std::vector<QString> before = app.score.Partition;
    PerformRangeOperation(EditorScopeOf(app), RangeCut, QStringLiteral("4"), QStringLiteral("2"));
    EXPECT_EQ(ClipboardCount(app.editOps), 0);
    EXPECT_EQ(app.score.Partition, before);
    EXPECT_FALSE(app.core.Dirty);
}

struct PasteCase {
    int16_t mode;
    const char* start;
    const char* events;
};

class PasteModeTest : public ClipboardTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteModeTest, PastesThreeRecordsRecordByRecord) {
    FillScore(app, 9);
    PutInClipboard({101, 102, 103});
    const std::vector<QString> before = app.score.Partition;
    Paste(GetParam().mode, GetParam().start);
    EXPECT_EQ(Events(), Labels(GetParam().events));
    const bool changed = GetParam().mode != PasteCancel;
    EXPECT_EQ(app.core.Dirty, changed);
    EXPECT_EQ(app.editOps.PasteMode, PasteNone);
    EXPECT_EQ(ClipboardLabels(app.editOps), Labels("101 102 103"));
    EXPECT_EQ(t.view.calls, QStringList{QStringLiteral("RedrawScore")});
    // Whatever the mode, undo gives the score before the paste back.
    MenuAnnuler(EditorScopeOf(app));
    EXPECT_EQ(app.score.Partition, before);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PasteModeTest,
    ::testing::Values(PasteCase{PasteAtEnd, "7", "1 2 3 4 5 6 7 8 9 101 102 103"},
                      PasteCase{PasteAtEnd, "1", "1 2 3 4 5 6 7 8 9 101 102 103"},
                      PasteCase{PasteBefore, "7", "1 2 3 4 5 6 101 102 103 7 8 9"},
                      PasteCase{PasteBefore, "1", "101 102 103 1 2 3 4 5 6 7 8 9"},
                      PasteCase{PasteOver, "7", "1 2 3 4 5 6 101 102 103"},
                      PasteCase{PasteOver, "8", "1 2 3 4 5 6 7 101 102 103"},
                      PasteCase{PasteOver, "2", "1 101 102 103 5 6 7 8 9"},
                      PasteCase{PasteCancel, "3", "1 2 3 4 5 6 7 8 9"},
                      // A start past the end (or on the signature) pastes at the nearest event slot.
                      PasteCase{PasteBefore, "40", "1 2 3 4 5 6 7 8 9 101 102 103"},
                      PasteCase{PasteOver, "40", "1 2 3 4 5 6 7 8 9 101 102 103"},
                      PasteCase{PasteOver, "0", "101 102 103 4 5 6 7 8 9"}),
    [](const testing::TestParamInfo<PasteModeTest::ParamType>& info) {
        return "Mode" + CaseNumber(info.param.mode) + "_At" + CaseText(info.param.start);
    });

TEST_F(ClipboardTest, PasteModeTwoWritesTheClipboardRecordsNotRests) {
    FillScore(app, 3);
    PutInClipboard({101});
    Paste(PasteBefore, "2");
    EXPECT_EQ(app.score.Partition[3], NumberedNote(101));
    EXPECT_EQ(app.score.Partition[4], NumberedNote(2));
    EXPECT_EQ(app.score.Partition.at(1), kDefaultSignatureRecord);
}

TEST_F(ClipboardTest, TheSameRecordsPasteAgain) {
    FillScore(app, 2);
    PutInClipboard({101, 102});
    Paste(PasteAtEnd, "1");
    Paste(PasteAtEnd, "1");
    EXPECT_EQ(Events(), Labels("1 2 101 102 101 102"));
}

TEST_F(ClipboardTest, AnEmptyClipboardPastesNothing) {
    FillScore(app, 4);
    const std::vector<QString> before = app.score.Partition;
    for (const int16_t mode : {PasteAtEnd, PasteBefore, PasteOver}) {
        Paste(mode, "2");
        EXPECT_EQ(app.score.Partition, before);
    }
    EXPECT_FALSE(app.core.Dirty);
}

struct LimitCase {
    int16_t mode;
    const char* start;
    int events;    // records 2 .. events + 1 filled
    int clipboard; // records in the clipboard
    bool fits;
};

class PasteLimitTest : public ClipboardTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PasteLimitTest, TheEventsStayWithinRecord4999) {
    FillScore(app, GetParam().events);
    for (int k = 1; k <= GetParam().clipboard; ++k)
        app.editOps.ScoreClipboard[k] = NumberedNote(9000 + k);
    const std::vector<QString> before = app.score.Partition;
    Paste(GetParam().mode, GetParam().start);
    EXPECT_TRUE(app.score.Partition[kLastRecord].isEmpty());
    if (GetParam().fits) {
        EXPECT_NE(app.score.Partition, before);
        EXPECT_TRUE(t.prompts.Texts().empty());
    } else {
        EXPECT_EQ(app.score.Partition, before);
        EXPECT_EQ(t.prompts.Texts(), std::vector<QString>{kLimitMessage});
        EXPECT_FALSE(app.core.Dirty);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Full, PasteLimitTest,
    ::testing::Values(LimitCase{PasteAtEnd, "5", 4997, 1, true}, LimitCase{PasteAtEnd, "5", 4997, 2, false},
                      LimitCase{PasteBefore, "5", 4996, 2, true}, LimitCase{PasteBefore, "5", 4996, 3, false},
                      LimitCase{PasteOver, "5", 4998, 3, true}, LimitCase{PasteOver, "4997", 4998, 2, true},
                      LimitCase{PasteOver, "4997", 4998, 3, false}),
    [](const testing::TestParamInfo<PasteLimitTest::ParamType>& info) {
        return CaseName("Mode", info.index) + "_At" + CaseText(info.param.start) + "_Clipboard" +
               CaseNumber(info.param.clipboard);
    });

TEST_F(ClipboardTest, ALongCutAndPasteKeepsEveryRecordInOrder) {
    FillScore(app, 3000);
    PerformRangeOperation(EditorScopeOf(app), RangeCut, QStringLiteral("1"), QStringLiteral("2000"));
    ASSERT_EQ(ClipboardCount(app.editOps), 2000);
    app.editOps.PasteMode = PasteAtEnd;
    PerformRangeOperation(EditorScopeOf(app), RangePaste, QStringLiteral("1"), QString());
    const QStringList events = Events();
    ASSERT_EQ(events.size(), 3000);
    EXPECT_EQ(events.first(), QStringLiteral("2001"));
    EXPECT_EQ(events.at(999), QStringLiteral("3000"));
    EXPECT_EQ(events.at(1000), QStringLiteral("1"));
    EXPECT_EQ(events.last(), QStringLiteral("2000"));
}

// A paste-mode question whose window answers after a few rounds of window events.
class ScriptedQuestion : public PasteModeQuestion {
public:
    ScriptedQuestion(EditOpsState& editOps, int16_t answer, int rounds)
        : editOps_(editOps), answer_(answer), rounds_(rounds) {}
    void Open() override {
        ++opened;
        modeWhenOpened = editOps_.PasteMode;
    }
    void ProcessEvents() override {
        if (++processed == rounds_)
            editOps_.PasteMode = answer_;
    }
    int opened = 0;
    int processed = 0;
    int16_t modeWhenOpened = -1;

private:
    EditOpsState& editOps_;
    int16_t answer_;
    int rounds_;
};

TEST_F(ClipboardTest, ThePasteQuestionIsWaitedForUntilItSetsTheMode) {
    app.editOps.PasteMode = PasteOver; // left over: the question starts from no choice
    ScriptedQuestion question(app.editOps, PasteBefore, 3);
    EXPECT_EQ(AskPasteMode(app.editOps, question), PasteBefore);
    EXPECT_EQ(question.opened, 1);
    EXPECT_EQ(question.modeWhenOpened, PasteNone);
    EXPECT_EQ(question.processed, 3);
}

// The dialogs the commands open, one line per call.
class RecordingDialogs : public EditDialogs {
public:
    void ShowRangeDialog(int mode, int first, int last) override {
        calls << QStringLiteral("range %1 %2 %3").arg(mode).arg(first).arg(last);
    }
    void ShowBarDialog() override { calls << QStringLiteral("bar"); }
    QStringList calls;
};

TEST_F(ClipboardTest, TheMenusOpenTheRangeDialogOnTheCurrentNote) {
    RecordingDialogs dialogs;
    app.editDialogs.Wire(dialogs);
    app.score.CurrentNote = 6;
    MenuCouper(EditorScopeOf(app));
    MenuCopier(EditorScopeOf(app));
    MenuColler(EditorScopeOf(app));
    OpenBarDialog(*app.editDialogs);
    EXPECT_EQ(dialogs.calls, (QStringList{QStringLiteral("range 1 6 6"), QStringLiteral("range 2 6 6"),
                                          QStringLiteral("range 3 6 6"), QStringLiteral("bar")}));
}

} // namespace

namespace {

// The records of the end-to-end check "undo after a paste", written out in full.
TEST_F(ClipboardTest, UndoAfterAPasteGivesTheRecordsBeforeThePasteBack) {
    const QString a = QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    const QString b = QStringLiteral("3¤9¤5¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    app.score.Partition[2] = a;
    app.score.Partition[3] = b;
    app.score.Partition[4] = kInsertedTimeRecord;
    LayOutScoreView(CursorLayoutScopeOf(app)); // as the window's redraw leaves it
    PerformRangeOperation(EditorScopeOf(app), RangeCopy, QStringLiteral("1"), QStringLiteral("2"));
    app.editOps.PasteMode = PasteOver;
    PerformRangeOperation(EditorScopeOf(app), RangePaste, QStringLiteral("3"), QStringLiteral("4"));
    const std::vector<QString> pasted(app.score.Partition.begin() + 2, app.score.Partition.begin() + 7);
    EXPECT_EQ(pasted, (std::vector<QString>{a, b, a, b, QString()}));
    EXPECT_TRUE(app.core.Dirty);
    MenuAnnuler(EditorScopeOf(app));
    const std::vector<QString> undone(app.score.Partition.begin() + 2, app.score.Partition.begin() + 6);
    EXPECT_EQ(undone, (std::vector<QString>{a, b, kInsertedTimeRecord, QString()}));
    // The selection redraws as the delivered settings say (RepaintOnChange 1).
    EXPECT_EQ(t.view.CursorSteps().mid(t.view.CursorSteps().size() - 2),
              (QStringList{QStringLiteral("SelectNote 2 shown"), QStringLiteral("RedrawScore")}));
}

} // namespace
