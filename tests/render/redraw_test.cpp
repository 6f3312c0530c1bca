// The score redraw on the recording surface: the views without a score, the import animation, the lines
// that fit, the staff ends, the key signature, the heading, the text alignment and the background tiling.
#include "core/errors.h"
#include "core/score.h"
#include "platform/engraving.h"
#include "render/draw_text.h"
#include "render/event_draw_state.h"
#include "render/redraw.h"
#include "render/tile_background.h"
#include "support/drawing_states.h"
#include "support/qt_print.h"
#include "support/recording_score_view_shell.h"
#include "support/recording_surface.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A note of `kind` at `position`, hole 4 blown, with bar-line code `bar`, as the note commit writes it.
QString Note(int kind, int position, int bar = 0) {
    const QStringList fields{QString::number(kind),  QString::number(position), QStringLiteral("4"),
                             QStringLiteral("1"),    QStringLiteral("0"),       QStringLiteral("Faux"),
                             QStringLiteral("Faux"), QStringLiteral("Faux"),    QString(),
                             QStringLiteral("0"),    QString::number(bar),      QString(),
                             QStringLiteral("Faux")};
    return fields.join(QChar(kFieldSeparator)) + QChar(kFieldSeparator);
}

QString Quarter(int position) {
    return Note(2, position);
}

QString WithTitle(const QString& title, const QString& author, const QString& comments,
                  const QString& harmonica) {
    const QChar f(kFieldSeparator);
    return title + f + author + f + comments + f + harmonica + f + f + f + f;
}

class RedrawTest : public ::testing::Test, protected DrawingStates {
protected:
    RedrawTest() : DrawingStates(MemorySettings::WithDefaults()) {
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = kDefaultSignatureRecord;
        core.ScoreLoaded = true;
    }

    // `count` quarter notes after the signature.
    void AddQuarters(int count) {
        for (int i = 0; i < count; ++i) {
            score.Partition[2 + i] = Quarter(10);
        }
    }

    RedrawScope Scope() { return RedrawScope{drawing, shell}; }

    QStringList Redraw(RecordingSurface& surface, bool ForOutput = false) {
        RedrawScope scope = Scope();
        RedrawScore(scope, surface, ForOutput);
        return surface.Calls();
    }

    // The tops of the lines whose clef was drawn, from the clef's place.
    static QList<int> ClefLineTops(const RecordingSurface& surface) {
        QList<int> tops;
        for (const QString& call : surface.CallsOf(QStringLiteral("picture"))) {
            const QStringList parts = call.split(QLatin1Char(' '));
            if (parts[1] == QStringLiteral("ClefSol")) {
                // The clef's curl on the G line, 720 below the line top.
                tops << parts[3].toInt() - (720 + engraving::kTrebleClef.top);
            }
        }
        return tops;
    }

    RecordingScoreViewShell shell;
};

TEST_F(RedrawTest, WithoutAScoreTheViewIsGreyAndTheSliderDisabled) {
    core.ScoreLoaded = false;
    AddQuarters(4);
    RecordingSurface surface(9000, 4215);
    const QStringList calls = Redraw(surface);
    EXPECT_EQ(calls, (QStringList{"clear c=FFFFFF", "back c=808080", "clear c=808080"}));
    EXPECT_FALSE(shell.sliderEnabled);
    EXPECT_EQ(layout.LineCount, 0) << "no layout without a score";
}

TEST_F(RedrawTest, ALoadedScoreHasTheWindowBackgroundAndAnEnabledSlider) {
    AddQuarters(8);
    RecordingSurface surface(9000, 4215);
    const QStringList calls = Redraw(surface);
    ASSERT_GE(calls.size(), 3);
    EXPECT_EQ(calls.mid(0, 3), (QStringList{"clear c=FFFFFF", "back c=FFFFFF", "clear c=FFFFFF"}));
    EXPECT_TRUE(shell.sliderEnabled);
    EXPECT_EQ(shell.sliderMaximum, 9 - 1) << "LastEvent is record 9";
    EXPECT_EQ(shell.scrollMaximum, layout.LineCount - 1);
}

TEST_F(RedrawTest, OutputKeepsThePaperWhiteAndRecordsTheLastLineDrawn) {
    AddQuarters(4);
    display.FirstVisibleLine = 1;
    RecordingSurface surface(9000, 3 * 2300);
    const QStringList calls = Redraw(surface, true);
    EXPECT_FALSE(calls.contains(QStringLiteral("back c=FFFFFF")));
    EXPECT_EQ(draw.LastDrawnLine, 1 + 2);
    EXPECT_FALSE(shell.calls.contains(QStringLiteral("focus")));
}

TEST_F(RedrawTest, TheEditBoxGetsTheKeyboardBackOnlyWhileItOwnsIt) {
    AddQuarters(2);
    RecordingSurface surface(9000, 4215);
    core.EditFocus = true;
    Redraw(surface);
    EXPECT_TRUE(shell.calls.contains(QStringLiteral("focus")));
    shell.calls.clear();
    core.EditFocus = false;
    Redraw(surface);
    EXPECT_FALSE(shell.calls.contains(QStringLiteral("focus"))) << "an open dialog keeps the keyboard";
}

TEST_F(RedrawTest, AnOpenFileNamesTheCaption) {
    core.CurrentFile = QStringLiteral("/home/moi/Blues.bsl");
    RecordingSurface surface(9000, 4215);
    Redraw(surface);
    EXPECT_EQ(shell.caption, QStringLiteral("/home/moi/Blues.bsl"));
}

TEST_F(RedrawTest, TheImportAnimationAddsADotEvery21RequestsAndDrawsNothing) {
    core.ImportBusy = true;
    const QString bare = QStringLiteral("Importation du fichier midi en cours   ");
    draw.WaitText = bare;
    draw.WaitTicks = 0;
    RecordingSurface surface(9000, 4215);
    struct Step {
        int requests;
        QString text;
    };
    const Step steps[] = {{20, bare},         {1, bare + "."}, {20, bare + "."}, {1, bare + ".."},
                          {21, bare + "..."}, {21, bare},      {21, bare + "."}};
    int total = 0;
    for (const Step& step : steps) {
        for (int i = 0; i < step.requests; ++i) {
            RedrawScope scope = Scope();
            RedrawScore(scope, surface, false);
        }
        total += step.requests;
        EXPECT_EQ(shell.waitText, step.text) << "after " << total << " requests";
    }
    EXPECT_TRUE(surface.Calls().isEmpty());
    EXPECT_FALSE(shell.viewVisible);
    EXPECT_TRUE(shell.busy);
}

TEST_F(RedrawTest, AfterTheImportTheViewComesBackWithTheNormalCursor) {
    core.ImportBusy = true;
    RecordingSurface surface(9000, 4215);
    Redraw(surface);
    core.ImportBusy = false;
    Redraw(surface);
    EXPECT_TRUE(shell.viewVisible);
    EXPECT_FALSE(shell.busy);
}

TEST_F(RedrawTest, AMinimisedWindowLeavesTheSurfaceUntouched) {
    AddQuarters(4);
    shell.minimised = true;
    RecordingSurface surface(9000, 4215);
    EXPECT_TRUE(Redraw(surface).isEmpty());
    EXPECT_EQ(layout.LineCount, 0);
}

TEST_F(RedrawTest, A4215TwipViewShowsTheHeadingAndLine1ThenLines1And2AfterScrolling) {
    AddQuarters(24);
    RecordingSurface surface(6000, 4215);
    Redraw(surface);
    ASSERT_GE(layout.LineCount, 3);
    EXPECT_EQ(ClefLineTops(surface), (QList<int>{2300}));
    EXPECT_FALSE(surface.CallsOf(QStringLiteral("text")).filter(QStringLiteral("'Nouveau titre'")).isEmpty());

    display.FirstVisibleLine = 1;
    surface.ClearCalls();
    Redraw(surface);
    EXPECT_EQ(ClefLineTops(surface), (QList<int>{0, 2300}));
    EXPECT_TRUE(surface.CallsOf(QStringLiteral("text")).filter(QStringLiteral("'Nouveau titre'")).isEmpty());
}

TEST_F(RedrawTest, VisibleLineSpanRoundsHalvesToEven) {
    struct Case {
        int height;
        int top;
        int bottom;
        int span;
    };
    const Case cases[] = {{4215, 0, 0, 1},  {2300, 0, 0, 0},       {5750, 0, 0, 2}, {8050, 0, 0, 2},
                          {10350, 0, 0, 4}, {6900, 1150, 1150, 1}, {1000, 0, 0, -1}};
    for (const Case& c : cases) {
        display.TopMargin = static_cast<int16_t>(c.top);
        display.BottomMargin = static_cast<int16_t>(c.bottom);
        EXPECT_EQ(VisibleLineSpan(display, c.height), c.span) << c.height << " twips";
    }
}

TEST_F(RedrawTest, LinesPastTheLastAreNotDrawn) {
    AddQuarters(2);
    RecordingSurface surface(9000, 5 * 2300);
    Redraw(surface);
    EXPECT_EQ(layout.LineCount, 1);
    EXPECT_EQ(ClefLineTops(surface), (QList<int>{2300}));
}

// The five staff lines of line 1 and the left edge, all ending at `end`: bands of the staff line's
// thickness.
QStringList StaffOfLine1(int end) {
    using namespace engraving;
    QStringList lines;
    const auto band = [](int x1, int y1, int x2, int y2) {
        return QStringLiteral("fill %1,%2 %3,%2 %3,%4 %1,%4 c=000000").arg(x1).arg(y1).arg(x2).arg(y2);
    };
    for (int j = 0; j < 5; ++j) {
        const int y = 2300 + 360 + 120 * j;
        lines << band(300, y - kStaffLine / 2, end, y + kStaffLine - kStaffLine / 2);
    }
    lines << band(300, 2660 - kStaffLine / 2, 300 + kThinBar, 3140 + kStaffLine / 2);
    return lines;
}

TEST_F(RedrawTest, TheLastStaffStopsAtTheFinalBarWhileTheCursorIsBeforeIt) {
    AddQuarters(4);
    score.CurrentNote = 5;
    RecordingSurface surface(12000, 4215);
    const QStringList calls = Redraw(surface);
    const int finalBar = layout.BarPlace[6].X;
    ASSERT_EQ(finalBar, 3650) << "four quarters close the bar";
    EXPECT_EQ(calls.mid(calls.size() - 6), StaffOfLine1(finalBar));
}

TEST_F(RedrawTest, TheLastStaffRunsToTheRightMarginWhenTheCursorIsAfterTheFinalBar) {
    AddQuarters(4);
    score.CurrentNote = 6;
    RecordingSurface surface(12000, 4215);
    const QStringList calls = Redraw(surface);
    EXPECT_EQ(calls.mid(calls.size() - 6), StaffOfLine1(12000 - 550));
}

TEST_F(RedrawTest, AnOpenLastBarRunsToTheRightMargin) {
    AddQuarters(3);
    score.CurrentNote = 2;
    RecordingSurface surface(12000, 4215);
    const QStringList calls = Redraw(surface);
    EXPECT_EQ(calls.mid(calls.size() - 6), StaffOfLine1(12000 - 550));
}

TEST_F(RedrawTest, TheClefStandsAtItsDesignSizeAtTheStartOfEveryLine) {
    AddQuarters(1);
    display.LeftMargin = 400;
    RecordingSurface surface(12000, 4215);
    Redraw(surface);
    EXPECT_TRUE(surface.Calls().contains(QStringLiteral("picture ClefSol %1 %2")
                                             .arg(500 - engraving::kTrebleClef.left)
                                             .arg(2300 + 720 + engraving::kTrebleClef.top)))
        << surface.CallsOf(QStringLiteral("picture")).join('\n').toStdString();
}

// The key-signature signs of line 1, as the pictures the surface received.
QStringList KeyPictures(const RecordingSurface& surface) {
    QStringList signs;
    for (const QString& call : surface.CallsOf(QStringLiteral("picture"))) {
        if (call.contains(QStringLiteral("Dièse")) || call.contains(QStringLiteral("Bémol"))) {
            signs << call;
        }
    }
    return signs;
}

TEST_F(RedrawTest, ThreeSharpsStandAt500590And680AtTheirHeights) {
    score.KeySharps[1] = score.KeySharps[2] = score.KeySharps[3] = true;
    RecordingSurface surface(12000, 4215);
    Redraw(surface);
    // The signs at full size stand 110 apart from over the end of the clef, the sign's box centred on its
    // line or space; the first note keeps its place.
    using namespace engraving;
    const int top = 2300;
    const auto sharp = [&](int k, int y) {
        return QStringLiteral("picture Dièse %1 %2")
            .arg(300 + 490 + 110 * k + 60 - kSharp.width)
            .arg(top + y + kSharp.top);
    };
    EXPECT_EQ(KeyPictures(surface), (QStringList{sharp(0, 360), sharp(1, 540), sharp(2, 300)}));
    EXPECT_EQ(layout.KeySigWidth, 500 + 3 * 90);
}

TEST_F(RedrawTest, FlatsTakeTheirHeightsInReverseOrderAndAlternateWithSharps) {
    score.KeyFlats[1] = score.KeyFlats[2] = true;
    score.KeySharps[2] = true;
    RecordingSurface surface(12000, 4215);
    Redraw(surface);
    // B at 600, E at 420.
    using namespace engraving;
    const int top = 2300;
    const auto at = [](int k, int width) { return 300 + 490 + 110 * k + 60 - width; };
    EXPECT_EQ(KeyPictures(surface),
              (QStringList{
                  QStringLiteral("picture Bémol %1 %2").arg(at(0, kFlat.width)).arg(top + 600 + kFlat.top),
                  QStringLiteral("picture Dièse %1 %2").arg(at(1, kSharp.width)).arg(top + 540 + kSharp.top),
                  QStringLiteral("picture Bémol %1 %2").arg(at(2, kFlat.width)).arg(top + 420 + kFlat.top)}));
}

TEST_F(RedrawTest, TheHeadingTakesItsTextsFontsAndColoursFromTheSettings) {
    score.Partition[0] = WithTitle("Blues", "Moi", "Lent", "Richter en Do");
    settings.Set(TitleFont, "Times");
    settings.Set(TitleSize, "18");
    settings.Set(TitleColor, QString::number(0x0000FF));
    settings.Set(AuthorFont, "Courier");
    settings.Set(AuthorSize, "9");
    settings.Set(AuthorColor, QString::number(0x00FF00));
    settings.Set(HarmoFont, "Arial");
    settings.Set(HarmoSize, "11");
    settings.Set(HarmoColor, QString::number(0xFF0000));
    display.TopMargin = 200;
    const int width = 12000;
    RecordingSurface surface(width, 4215);
    Redraw(surface);
    const int between = width - 850;
    // The recording surface measures 100 twips per character.
    EXPECT_EQ(
        surface.CallsOf(QStringLiteral("text")).mid(0, 4),
        (QStringList{QStringLiteral("text %1 300 'Blues' Times 18 b c=0000FF").arg(between / 2 - 250 + 300),
                     QStringLiteral("text %1 750 'Harmonica : Richter en Do' Arial 11 - c=FF0000")
                         .arg(between / 2 - 1250 + 300),
                     QStringLiteral("text %1 1700 'Moi' Courier 9 - c=00FF00").arg(between - 300 + 300),
                     QStringLiteral("text 300 1700 'Lent' Courier 9 - c=00FF00")}));
}

TEST_F(RedrawTest, NoHarmonicaLineWhenTheScoreNamesNone) {
    score.Partition[0] = WithTitle("Blues", "Moi", "", "");
    RecordingSurface surface(12000, 4215);
    Redraw(surface);
    EXPECT_TRUE(surface.CallsOf(QStringLiteral("text")).filter(QStringLiteral("Harmonica")).isEmpty());
}

TEST_F(RedrawTest, AHeadingFontWithoutANumericSizeLeavesItsTextOut) {
    score.Partition[0] = WithTitle("Blues", "Moi", "", "");
    settings.Set(TitleSize, "grand");
    RecordingSurface surface(12000, 4215);
    Redraw(surface);
    EXPECT_TRUE(surface.CallsOf(QStringLiteral("text")).filter(QStringLiteral("'Blues'")).isEmpty());
    EXPECT_FALSE(surface.CallsOf(QStringLiteral("text")).filter(QStringLiteral("'Moi'")).isEmpty());
}

TEST(DrawTextTest, AlignmentCodesPlaceTheTextBetweenTheMarginsOfAnyWidth) {
    DisplayState display;
    display.LeftMargin = 300;
    display.RightMargin = 550;
    struct Case {
        int width;
        int x;
        int expected;
    };
    // "Titre" is 500 twips wide on the recording surface.
    const Case cases[] = {
        {6000, kCentreBetweenMargins, (6000 - 850) / 2 - 250 + 300},
        {12000, kCentreBetweenMargins, (12000 - 850) / 2 - 250 + 300},
        {16838, kCentreBetweenMargins, (16838 - 850) / 2 - 250 + 300},
        {6001, kCentreBetweenMargins, 2626}, // 2625.5, halves to even
        {6000, kEndAtRightMargin, 6000 - 850 - 500 + 300},
        {16838, kEndAtRightMargin, 16838 - 850 - 500 + 300},
        {6000, kStartAtLeftMargin, 300},
        {16838, kStartAtLeftMargin, 300},
        {6000, 1234, 1234},
        {6000, -14999, -14999},
    };
    for (const Case& c : cases) {
        RecordingSurface surface(c.width, 1000);
        DrawText(display, surface, QStringLiteral("Titre"), c.x, 40, QStringLiteral("Arial"), 10, false,
                 0x123456, false);
        EXPECT_EQ(surface.Calls(),
                  (QStringList{QStringLiteral("text %1 40 'Titre' Arial 10 - c=123456").arg(c.expected)}))
            << "width " << c.width << ", x " << c.x;
    }
}

TEST(DrawTextTest, TheFontAndColourStaySetAfterTheText) {
    DisplayState display;
    RecordingSurface surface(6000, 1000);
    DrawText(display, surface, QStringLiteral("3x"), 10, 20, QStringLiteral("Arial"), 7, true, 0x0000FF,
             true);
    EXPECT_EQ(surface.ForeColor(), 0x0000FF);
    static_cast<Surface&>(surface).Line(0, 0, 10, 0);
    surface.Print(QStringLiteral("encore"));
    EXPECT_EQ(surface.Calls().mid(1),
              (QStringList{QStringLiteral("line 0 0 10 0 c=0000FF w=1"),
                           QStringLiteral("text 10 20 'encore' Arial 7 bi c=0000FF")}));
}

TEST(TileBackgroundTest, TilesCoverTheFormRowByRow) {
    struct Case {
        int width;
        int height;
        int columns;
        int rows;
    };
    const Case cases[] = {{9600, 1875, 2, 2},  {4800, 937, 1, 1},   {4800, 938, 1, 2},
                          {14400, 2812, 3, 2}, {24000, 4688, 3, 4}, {0, 0, 1, 1}};
    for (const Case& c : cases) {
        RecordingSurface form(c.width, c.height);
        TileBackground(form);
        QStringList expected;
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < c.columns; ++col) {
                expected << QStringLiteral("picture Fond %1 %2").arg(col * 9600).arg(r * 1875);
            }
        }
        EXPECT_EQ(form.Calls(), expected) << c.width << " x " << c.height;
    }
}

// A last bar left open (no bar line after it) in 4/4: two quarters, then the eighths and sixteenths
// of `kinds` at position 9.
struct OpenBarCase {
    std::string name;
    std::vector<int> kinds;
    int heads;         // filled heads of the group (the quarters are drawn with their own picture)
    int stemsAndBeams; // the quarters' two stems, the group's stems, its beam and second beam
    int flags;         // lone notes drawn with their flag
};

// A filled shape a stem's width across, or a beam's thickness high: not a staff or bar line.
bool IsStemOrBeam(const QString& call) {
    if (!call.startsWith(QStringLiteral("fill "))) {
        return false;
    }
    const QStringList corners = call.mid(5).split(QLatin1Char(' '));
    const auto at = [&](int k, int part) { return corners[k].split(QLatin1Char(','))[part].toInt(); };
    const int width = at(1, 0) - at(0, 0);
    const int height = std::abs(at(3, 1) - at(0, 1));
    return width == engraving::kStem || height == engraving::kBeam;
}

class OpenLastBarTest : public RedrawTest, public ::testing::WithParamInterface<OpenBarCase> {
protected:
    // The calls that draw the group: its heads, flags and the lines of the stem pen.
    QStringList GroupCalls(int closingBar) {
        const OpenBarCase& c = GetParam();
        score.Partition[2] = Quarter(10);
        score.Partition[3] = Quarter(10);
        for (size_t k = 0; k < c.kinds.size(); ++k) {
            const bool last = k + 1 == c.kinds.size();
            score.Partition[4 + int(k)] = Note(c.kinds[k], 9, last ? closingBar : 0);
        }
        for (size_t k = 4 + c.kinds.size(); k <= 8; ++k) {
            score.Partition[int(k)].clear();
        }
        ResetEventDrawState(eventDraw);
        layout.MadeFrom.Valid = false;
        RecordingSurface surface(9000, 4215);
        Redraw(surface);
        QStringList calls;
        for (const QString& call : surface.Calls()) {
            if (call.startsWith(QStringLiteral("picture RondPleinInv")) ||
                call.startsWith(QStringLiteral("picture Cr")) ||
                call.startsWith(QStringLiteral("picture DblCr")) || IsStemOrBeam(call)) {
                calls << call;
            }
        }
        return calls;
    }
};

TEST_P(OpenLastBarTest, ItsEighthsAreDrawnAsIfTheBarWereClosed) {
    const QStringList open = GroupCalls(0);
    EXPECT_EQ(open.filter(QStringLiteral("picture RondPleinInv")).size(), GetParam().heads)
        << open.join('\n').toStdString();
    EXPECT_EQ(open.filter(QStringLiteral("fill ")).size(), GetParam().stemsAndBeams);
    EXPECT_EQ(open.filter(QStringLiteral("picture CrInv")).size(), GetParam().flags);
    EXPECT_EQ(eventDraw.BeamCount, 0) << "the group is emptied with its line";
    EXPECT_EQ(open, GroupCalls(1));
}

INSTANTIATE_TEST_SUITE_P(Groups, OpenLastBarTest,
                         ::testing::Values(OpenBarCase{"TwoEighths", {3, 3}, 2, 5, 0},
                                           OpenBarCase{"EighthAndTwoSixteenths", {3, 4, 4}, 3, 7, 0},
                                           OpenBarCase{"LoneEighth", {3}, 1, 3, 1}),
                         [](const auto& info) { return info.param.name; });

} // namespace

namespace {

// The bar-number texts drawn, in order.
QStringList BarNumberTexts(const RecordingSurface& surface) {
    QStringList numbers;
    for (const QString& call : surface.CallsOf(QStringLiteral("text"))) {
        if (call.contains(QStringLiteral(" Arial 7 "))) {
            numbers << call;
        }
    }
    return numbers;
}

struct BarNumberCase {
    std::string name;
    int signatureBar; // the bar-line field of the signature record
};

class BarNumberTest : public RedrawTest, public ::testing::WithParamInterface<BarNumberCase> {};

// At the start of each line after the first, over the clef and left of every note, the number of the bar
// that begins there; a bar line right after the signature closes no bar. None over any bar line.
TEST_P(BarNumberTest, EachLineShowsTheNumberOfTheBarThatBeginsIt) {
    display.ShowBarNumbers = true;
    AddQuarters(40);
    QStringList signature = score.Partition[1].split(QChar(kFieldSeparator));
    signature[10] = QString::number(GetParam().signatureBar);
    score.Partition[1] = signature.join(QChar(kFieldSeparator));
    RecordingSurface surface(9000, 6 * 2300);
    Redraw(surface);
    ASSERT_GE(layout.LineCount, 3);
    EXPECT_EQ(layout.BarPlace[2].X != 0, GetParam().signatureBar != 0) << "a bar line after the signature";
    QStringList expected;
    for (int n = 2; n <= layout.LineCount; ++n) {
        int first = 2;
        while (layout.EventPlace[first].Line != n) {
            ++first;
        }
        // Four quarters a bar: the bar that begins at record `first`.
        const int bar = (first - 2) / 4 + 1;
        expected << QStringLiteral("text %1 %2 '%3' Arial 7 - c=%4")
                        .arg(display.LeftMargin + 100)
                        .arg(2300 * n + 20)
                        .arg(bar)
                        .arg(ColorText(display.BarNumberColor));
        EXPECT_LT(display.LeftMargin + 100 + 200, layout.EventPlace[first].X + 100 - 80)
            << "left of the line's first note";
    }
    EXPECT_EQ(BarNumberTexts(surface), expected);
}

INSTANTIATE_TEST_SUITE_P(Signatures, BarNumberTest,
                         ::testing::Values(BarNumberCase{"NoBarAfterTheSignature", 0},
                                           BarNumberCase{"BarAfterTheSignature", 1}),
                         [](const auto& info) { return info.param.name; });

} // namespace
