// DrawEditBox on the recording surface: the note, its tablature, dot, effect, staff and ledger lines.
#include "core/app_state.h"
#include "editor/commit.h"
#include "editor/edit_box_draw.h"
#include "render/drawing_scope.h"
#include "support/case_name.h"
#include "support/drawing_states.h"
#include "support/recording_bend_depth.h"
#include "support/recording_surface.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class EditBoxDrawTest : public ::testing::Test, public DrawingStates {
protected:
    EditBoxDrawTest() { display.TabArrowColor = 0xFF0000; }
    QStringList Draw() {
        RecordingSurface surface(kEditBoxWidth, kEditBoxHeight);
        DrawingScope scope = drawing.Drawing();
        DrawEditBox(scope, buffer, surface);
        return surface.Calls();
    }
    static QStringList StaffLines() {
        QStringList lines;
        for (int y = 360; y <= 840; y += 120) {
            lines << QStringLiteral("line 0 %1 500 %1 c=000000 w=1").arg(y);
        }
        return lines;
    }
    // The lines that are neither staff lines nor ledger lines.
    static QStringList MarkLines(const QStringList& calls) {
        QStringList marks;
        for (const QString& call : calls.filter(QRegularExpression(QStringLiteral("^line")))) {
            if (!call.startsWith(QStringLiteral("line 0 "))) {
                marks << call;
            }
        }
        return marks;
    }

    NoteBufferRecord buffer;
};

TEST_F(EditBoxDrawTest, ClearsInLightYellowAndEndsWithTheStaff) {
    const QStringList calls = Draw();
    ASSERT_GE(calls.size(), 7);
    EXPECT_EQ(calls[0], QStringLiteral("back c=DDFFFF"));
    EXPECT_EQ(calls[1], QStringLiteral("clear c=DDFFFF"));
    EXPECT_EQ(calls.mid(calls.size() - 5), StaffLines());
}

struct StemCase {
    int kind;
    int position;
    const char* head;
    const char* stem;
};

class EditBoxStemTest : public EditBoxDrawTest, public ::testing::WithParamInterface<StemCase> {};

TEST_P(EditBoxStemTest, TheNoteStandsAtXHundredWithItsStem) {
    const StemCase& c = GetParam();
    buffer.Kind = static_cast<int16_t>(c.kind);
    buffer.Position = static_cast<int16_t>(c.position);
    const QStringList calls = Draw();
    EXPECT_TRUE(calls.contains(QString::fromUtf8(c.head))) << calls.join(QLatin1Char('\n')).toStdString();
    if (*c.stem) {
        EXPECT_TRUE(calls.contains(QString::fromUtf8(c.stem))) << calls.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EditBoxStemTest,
    // Heads at the music font's size centred at x 100; stems three and a half spaces long at the head's
    // right edge going up, its left edge going down; flags from the stem's tip.
    ::testing::Values(
        StemCase{2, 12, "picture RondPlein 22 655", "fill 164,720 178,720 178,300 164,300 c=000000"},
        StemCase{2, 8, "picture RondPlein 22 415", "fill 22,480 36,480 36,900 22,900 c=000000"},
        StemCase{2, 10, "picture RondPlein 22 535", "fill 164,600 178,600 178,180 164,180 c=000000"},
        StemCase{0, 10, "picture RondVide -18 535", ""},
        StemCase{1, 9, "picture RondVideInv 18 475", "fill 18,540 32,540 32,960 18,960 c=000000"},
        StemCase{3, 12, "picture CrNorm 156 300", "fill 164,720 178,720 178,300 164,300 c=000000"},
        StemCase{4, 7, "picture DblCrInv 14 479", "fill 22,420 36,420 36,840 22,840 c=000000"},
        StemCase{5, 10, "picture Appogiature 100 410", ""}),
    [](const testing::TestParamInfo<EditBoxStemTest::ParamType>& info) {
        return "Kind" + CaseNumber(info.param.kind) + "_Position" + CaseNumber(info.param.position);
    });

TEST_F(EditBoxDrawTest, OneHoleStandsUnderTheHeadLongerHolesStartAtTheEdge) {
    buffer.Holes = QStringLiteral("4");
    EXPECT_FALSE(Draw().filter(QStringLiteral("text 60 1200 '4'")).isEmpty())
        << Draw().join('\n').toStdString();
    buffer.Holes = QStringLiteral("10");
    EXPECT_FALSE(Draw().filter(QStringLiteral("text 0 1200 '10'")).isEmpty());
}

TEST_F(EditBoxDrawTest, TheBreathArrowHangsUnderTheHoles) {
    buffer.Breath = 1;
    const QStringList marks = MarkLines(Draw());
    EXPECT_TRUE(marks.contains(QStringLiteral("line 100 1500 100 1700 c=FF0000 w=1")))
        << marks.join('\n').toStdString();
    EXPECT_TRUE(marks.contains(QStringLiteral("line 100 1500 20 1580 c=FF0000 w=1")));
}

TEST_F(EditBoxDrawTest, ASlurredNoteShowsNoTablatureAndNoBend) {
    buffer.Slur = true;
    buffer.Breath = 2;
    buffer.Holes = QStringLiteral("4");
    buffer.Effect = 1;
    const QStringList calls = Draw();
    EXPECT_TRUE(calls.filter(QStringLiteral("text")).isEmpty());
    EXPECT_TRUE(calls.filter(QStringLiteral("circle")).isEmpty());
    EXPECT_TRUE(calls.filter(QStringLiteral("c=FF0000")).isEmpty());
}

// The note being written shows its bend as the score does: one mark a semitone after the holes, measured
// from the note with its own sign, and no circle.
TEST_F(EditBoxDrawTest, ABendShowsItsDepthAfterTheHoles) {
    const RecordingBendDepth depths(2);
    draw.Bends = &depths;
    buffer.Holes = QStringLiteral("3");
    buffer.Breath = 2;
    buffer.Effect = 1;
    buffer.Position = 10;
    buffer.Accidental = 2;
    display.EffectColor = 0x00FF00;
    const QStringList calls = Draw();
    EXPECT_TRUE(calls.filter(QStringLiteral("circle")).isEmpty()) << calls.join('\n').toStdString();
    EXPECT_FALSE(
        calls.filter(QRegularExpression(QStringLiteral("^text 160 1200 '''' .*c=00FF00$"))).isEmpty())
        << calls.join('\n').toStdString();
    EXPECT_EQ(depths.asked, QStringList{QStringLiteral("3 2 70")}) << "B flat";
}

TEST_F(EditBoxDrawTest, ChromaticNotationCirclesADrawnHoleAndDrawsNoArrow) {
    display.NotationType = 2;
    display.EffectColor = 0x00FF00;
    buffer.Breath = 2;
    const QStringList calls = Draw();
    EXPECT_TRUE(calls.contains(QStringLiteral("circle 110 1310 r=112 c=00FF00 a=-..- asp=- w=1")));
    EXPECT_TRUE(calls.filter(QStringLiteral("c=FF0000")).isEmpty());
}

TEST_F(EditBoxDrawTest, ASlideRisesFromTheHeadToTheRightEdge) {
    buffer.Effect = 3;
    buffer.Position = 9;
    EXPECT_TRUE(Draw().contains(QStringLiteral("line 200 540 500 640 c=000000 w=1")));
}

TEST_F(EditBoxDrawTest, TheWahWahStandsUnderTheArrow) {
    buffer.Effect = 2;
    EXPECT_TRUE(Draw().contains(QStringLiteral("picture Wah 40 1800")));
}

TEST_F(EditBoxDrawTest, TheDotIsLoweredForANoteOnALine) {
    buffer.Dotted = true;
    buffer.Position = 11;
    EXPECT_TRUE(Draw().filter(QStringLiteral("circle 250 660 r=20")).size() == 1);
    buffer.Position = 12;
    EXPECT_TRUE(Draw().filter(QStringLiteral("circle 250 770 r=20")).size() == 1);
}

struct LedgerCase {
    int position;
    std::vector<int> ys;
};

class EditBoxLedgerTest : public EditBoxDrawTest, public ::testing::WithParamInterface<LedgerCase> {};

TEST_P(EditBoxLedgerTest, LedgerLinesAboveAndBelowTheStaff) {
    buffer.Position = static_cast<int16_t>(GetParam().position);
    QStringList expected;
    for (int y : GetParam().ys) {
        expected << QStringLiteral("line 0 %1 220 %1 c=000000 w=1").arg(y);
    }
    EXPECT_EQ(Draw().filter(QStringLiteral(" 220 ")), expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, EditBoxLedgerTest,
                         ::testing::Values(LedgerCase{1, {120, 240}}, LedgerCase{2, {120, 240}},
                                           LedgerCase{3, {240}}, LedgerCase{4, {240}}, LedgerCase{5, {}},
                                           LedgerCase{15, {}}, LedgerCase{16, {960}}, LedgerCase{17, {960}},
                                           LedgerCase{18, {960, 1080}}),
                         [](const testing::TestParamInfo<EditBoxLedgerTest::ParamType>& info) {
                             return "Position" + CaseNumber(info.param.position);
                         });

TEST_F(EditBoxDrawTest, ARestStandsAtTheSlotWithoutLedgerLinesOrTablature) {
    buffer.Rest = true;
    buffer.Kind = 0;
    buffer.Position = 2;
    buffer.Holes = QStringLiteral("4");
    buffer.Breath = 1;
    const QStringList calls = Draw();
    // The whole rest hangs from the fourth line.
    EXPECT_TRUE(calls.contains(QStringLiteral("fill 10,480 190,480 190,540 10,540 c=000000")))
        << calls.join('\n').toStdString();
    EXPECT_TRUE(calls.filter(QStringLiteral(" 220 ")).isEmpty());
    EXPECT_TRUE(calls.filter(QStringLiteral("text")).isEmpty());
    EXPECT_TRUE(calls.filter(QStringLiteral("c=FF0000")).isEmpty());
}

TEST_F(EditBoxDrawTest, AQuarterRestIsItsPicture) {
    buffer.Rest = true;
    buffer.Kind = 2;
    EXPECT_TRUE(Draw().contains(QStringLiteral("picture Soupir 36 410")));
}

TEST_F(EditBoxDrawTest, TheAccidentalIsNotDrawn) {
    buffer.Accidental = 1;
    EXPECT_TRUE(Draw().filter(QStringLiteral("Dièse")).isEmpty());
}

TEST_F(EditBoxDrawTest, NothingIsDrawnDuringAnImport) {
    core.ImportBusy = true;
    buffer.Holes = QStringLiteral("4");
    EXPECT_TRUE(Draw().isEmpty());
}

} // namespace

namespace {

// Over an eighth of a beam group or a triplet note that the score holds as the buffer does, the box draws
// no lone flagged note: it lets the score, with its beam and figure, show through.
class EditBoxSeeThroughTest : public EditBoxDrawTest {
protected:
    QStringList DrawOnRecord(int record) {
        RecordingSurface surface(kEditBoxWidth, kEditBoxHeight);
        DrawingScope scope = drawing.Drawing();
        DrawEditBox(scope, buffer, surface, kEditBoxColor, record);
        return surface.Calls();
    }
};

TEST_F(EditBoxSeeThroughTest, AnEighthOfTheScoreShowsThrough) {
    buffer.Kind = 3;
    buffer.Position = 9;
    score.Partition[3] = EventRecordText(buffer);
    score.CurrentNote = 3;
    DrawingScope scope = drawing.Drawing();
    EXPECT_TRUE(EditBoxSeesThrough(scope, buffer, 3));
    EXPECT_EQ(Draw(), (QStringList{QStringLiteral("back c=DDFFFF"), QStringLiteral("clear c=DDFFFF")}));
    buffer.Kind = 2;
    buffer.Triplet = true;
    score.Partition[3] = EventRecordText(buffer);
    EXPECT_TRUE(EditBoxSeesThrough(scope, buffer, 3)) << "a triplet quarter keeps its figure";
}

TEST_F(EditBoxSeeThroughTest, ANoteNotYetInTheScoreOrAPlainQuarterIsDrawn) {
    buffer.Kind = 3;
    buffer.Position = 9;
    score.CurrentNote = 3;
    EXPECT_FALSE(DrawOnRecord(3).filter(QStringLiteral("picture CrInv")).isEmpty()) << "the slot is empty";
    score.Partition[3] = EventRecordText(buffer);
    buffer.Holes = QStringLiteral("4");
    EXPECT_FALSE(DrawOnRecord(3).filter(QStringLiteral("picture CrInv")).isEmpty()) << "typed, not committed";
    buffer.Holes.clear();
    buffer.Kind = 2;
    score.Partition[3] = EventRecordText(buffer);
    EXPECT_FALSE(DrawOnRecord(3).filter(QStringLiteral("picture RondPlein")).isEmpty());
    EXPECT_GT(DrawOnRecord(3).size(), 2);
}

TEST_F(EditBoxSeeThroughTest, ThePlayedNoteBoxLooksAtItsOwnRecord) {
    buffer.Kind = 4;
    buffer.Position = 8;
    score.Partition[7] = EventRecordText(buffer);
    score.CurrentNote = 2;
    EXPECT_EQ(DrawOnRecord(7).size(), 2) << "background only";
    EXPECT_GT(DrawOnRecord(2).size(), 2);
}

} // namespace
