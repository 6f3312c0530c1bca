// DrawEditBox on the recording surface: the note, its tablature, dot, effect, staff and ledger lines.
#include "core/app_state.h"
#include "editor/edit_box_draw.h"
#include "render/drawing_scope.h"
#include "support/case_name.h"
#include "support/fake_prompts.h"
#include "support/memory_settings.h"
#include "support/recording_surface.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class EditBoxDrawTest : public ::testing::Test {
protected:
    EditBoxDrawTest() { display.TabArrowColor = 0xFF0000; }
    QStringList Draw() {
        RecordingSurface surface(kEditBoxWidth, kEditBoxHeight);
        const DrawingScope scope{score, core, display, layout, draw, eventDraw, errors, settings};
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
    ScoreState score;
    CoreState core;
    DisplayState display;
    LayoutState layout;
    DrawState draw;
    EventDrawState eventDraw;
    FakePrompts prompts;
    ErrorReporter errors{prompts};
    MemorySettings settings;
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
    ::testing::Values(StemCase{2, 12, "picture RondPlein 25 675", "line 160 720 160 390 c=000000 w=1"},
                      StemCase{2, 8, "picture RondPlein 25 435", "line 40 480 40 810 c=000000 w=1"},
                      StemCase{2, 10, "picture RondPlein 25 555", "line 160 600 160 270 c=000000 w=1"},
                      StemCase{0, 10, "picture RondVide 25 555", ""},
                      StemCase{1, 9, "picture RondVideInv 25 495", "line 30 540 30 870 c=000000 w=1"},
                      StemCase{3, 12, "picture CrNorm 160 390", "line 160 720 160 390 c=000000 w=1"},
                      StemCase{4, 7, "picture DblCrInv 35 440", "line 30 420 30 750 c=000000 w=1"},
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

TEST_F(EditBoxDrawTest, ABendCirclesTheHole) {
    buffer.Effect = 1;
    display.EffectColor = 0x00FF00;
    EXPECT_TRUE(Draw().contains(QStringLiteral("circle 100 1310 r=112 c=00FF00 a=-..- asp=- w=1")));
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
    EXPECT_TRUE(Draw().filter(QStringLiteral("circle 250 660 r=10")).size() == 1);
    buffer.Position = 12;
    EXPECT_TRUE(Draw().filter(QStringLiteral("circle 250 770 r=10")).size() == 1);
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
    EXPECT_TRUE(calls.contains(QStringLiteral("line 50 500 150 500 c=000000 w=1")));
    EXPECT_TRUE(calls.contains(QStringLiteral("line 50 525 150 525 c=000000 w=1")));
    EXPECT_TRUE(calls.filter(QStringLiteral(" 220 ")).isEmpty());
    EXPECT_TRUE(calls.filter(QStringLiteral("text")).isEmpty());
    EXPECT_TRUE(calls.filter(QStringLiteral("c=FF0000")).isEmpty());
}

TEST_F(EditBoxDrawTest, AQuarterRestIsItsPicture) {
    buffer.Rest = true;
    buffer.Kind = 2;
    EXPECT_TRUE(Draw().contains(QStringLiteral("picture Soupir 60 440")));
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
