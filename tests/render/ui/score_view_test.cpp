// The score view pctTab and the full-screen window fFull, drawn offscreen over a whole application.
#include "app/render_scope_of.h"
#include "core/score.h"
#include "render/ui/full_screen.h"
#include "render/ui/score_canvas.h"
#include "render/ui/score_view.h"
#include "support/recording_score_view_shell.h"
#include "support/test_app.h"

#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A quarter note at `position`, hole 4 blown, as the note commit writes it.
QString Quarter(int position) {
    const QStringList fields{QStringLiteral("2"),    QString::number(position), QStringLiteral("4"),
                             QStringLiteral("1"),    QStringLiteral("0"),       QStringLiteral("Faux"),
                             QStringLiteral("Faux"), QStringLiteral("Faux"),    QString(),
                             QStringLiteral("0"),    QStringLiteral("0"),       QString(),
                             QStringLiteral("Faux")};
    return fields.join(QChar(kFieldSeparator)) + QChar(kFieldSeparator);
}

class ScoreViewTest : public ::testing::Test {
protected:
    ScoreViewTest() {
        t.app.score.Partition[0] = kDefaultPropertiesRecord;
        t.app.score.Partition[1] = kDefaultSignatureRecord;
    }
    void LoadQuarters(int count) {
        for (int i = 0; i < count; ++i) {
            t.app.score.Partition[2 + i] = Quarter(10);
        }
        t.app.core.ScoreLoaded = true;
    }
    // The colour of a logical pixel of the view's drawing.
    static QColor At(const QImage& image, int x, int y) {
        const double ratio = image.devicePixelRatio();
        return image.pixelColor(int(x * ratio), int(y * ratio));
    }
    // The logical row of the top staff line of text line n (no scrolling): (n * 2300 + 360) / 15 twips.
    static int TopStaffRow(int n) { return (n * 2300 + 360) / 15; }
    static bool Dark(const QColor& c) { return c.lightness() < 100; }
    static bool DarkNear(const QImage& image, int x, int y) {
        return Dark(At(image, x, y)) || Dark(At(image, x, y + 1)) || Dark(At(image, x, y - 1));
    }

    TestApp t;
};

TEST_F(ScoreViewTest, WithoutAScoreTheViewIsGrey) {
    ScoreView view(ScoreViewScopeOf(t.app));
    view.resize(600, 300);
    view.Redraw();
    EXPECT_EQ(At(view.Drawing(), 100, 100), QColor(128, 128, 128));
}

TEST_F(ScoreViewTest, ALoadedScoreIsDrawnOnWhiteWithItsStaff) {
    LoadQuarters(8);
    ScoreView view(ScoreViewScopeOf(t.app));
    view.resize(600, 300);
    view.Redraw();
    const QImage& drawing = view.Drawing();
    EXPECT_EQ(At(drawing, 100, 20), QColor(Qt::white));
    EXPECT_TRUE(DarkNear(drawing, 25, TopStaffRow(1))) << "the top staff line of line 1";
    EXPECT_FALSE(DarkNear(drawing, 25, TopStaffRow(1) - 4));
}

TEST_F(ScoreViewTest, TheViewRepaintsFromItsPictureUntilARedrawIsAsked) {
    LoadQuarters(4);
    ScoreView view(ScoreViewScopeOf(t.app));
    view.resize(600, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.repaint();
    t.app.core.ScoreLoaded = false;
    view.repaint();
    EXPECT_EQ(At(view.grab().toImage(), 100, 20), QColor(Qt::white)) << "a repaint shows the drawing kept";
    view.Redraw();
    EXPECT_EQ(At(view.grab().toImage(), 100, 20), QColor(128, 128, 128));
}

TEST_F(ScoreViewTest, AResizeLaysTheScoreOutForTheNewWidth) {
    LoadQuarters(40);
    ScoreView view(ScoreViewScopeOf(t.app));
    view.resize(1200, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.repaint();
    const int wide = t.app.layout.LineCount;
    view.resize(500, 300);
    view.repaint();
    EXPECT_GT(t.app.layout.LineCount, wide);
    EXPECT_EQ(view.ScrollBar()->maximum(), t.app.layout.LineCount - 1);
    EXPECT_EQ(view.Drawing().width(), 500 * view.devicePixelRatioF());
}

TEST_F(ScoreViewTest, ScrollingMovesTheFirstLineRedrawsAndPutsTheCursorBack) {
    LoadQuarters(40);
    t.app.score.CurrentNote = 7;
    ScoreView view(ScoreViewScopeOf(t.app));
    view.resize(500, 300);
    view.Redraw();
    ASSERT_GE(view.ScrollBar()->maximum(), 2);
    EXPECT_FALSE(DarkNear(view.Drawing(), 25, TopStaffRow(0))) << "line 0 is the heading";
    t.view.calls.clear();
    view.ScrollBar()->setValue(1);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 1);
    EXPECT_TRUE(DarkNear(view.Drawing(), 25, TopStaffRow(0))) << "line 1 now stands at the top";
    EXPECT_TRUE(t.view.CursorSteps().contains(QStringLiteral("SelectNote 7 shown")));
}

TEST_F(ScoreViewTest, AShorterScoreBringsTheFirstLineBack) {
    LoadQuarters(40);
    ScoreView view(ScoreViewScopeOf(t.app));
    view.resize(500, 300);
    view.Redraw();
    t.app.display.FirstVisibleLine = static_cast<int16_t>(view.ScrollBar()->maximum());
    for (int i = 6; i < 42; ++i) {
        t.app.score.Partition[i].clear();
    }
    view.Redraw();
    EXPECT_EQ(t.app.display.FirstVisibleLine, view.ScrollBar()->maximum());
    EXPECT_EQ(view.ScrollBar()->maximum(), t.app.layout.LineCount - 1);
}

TEST_F(ScoreViewTest, TheWindowHooksReceiveTheSliderState) {
    LoadQuarters(6);
    ScoreView view(ScoreViewScopeOf(t.app));
    bool enabled = false;
    int maximum = -1;
    view.SetWindowHooks(
        {[&](bool on) { enabled = on; }, [&](int m) { maximum = m; }, nullptr, nullptr, nullptr});
    view.resize(600, 300);
    view.Redraw();
    EXPECT_TRUE(enabled);
    EXPECT_EQ(maximum, 7 - 1);
}

TEST(ScoreCanvasTest, ThePictureFollowsThePixelRatio) {
    TestApp t;
    t.app.score.Partition[0] = kDefaultPropertiesRecord;
    t.app.score.Partition[1] = kDefaultSignatureRecord;
    t.app.core.ScoreLoaded = true;
    RecordingScoreViewShell shell;
    ScoreCanvas canvas;
    canvas.Redraw(ScoreViewScopeOf(t.app), shell, QSize(400, 320), 2);
    EXPECT_EQ(canvas.Image().size(), QSize(800, 640));
    EXPECT_TRUE(canvas.Fits(QSize(400, 320), 2));
    EXPECT_FALSE(canvas.Fits(QSize(400, 320), 1));
    // The staff line of line 1 is two device pixels thick at ratio 2, and sharp.
    const int column = 2 * 25;
    int dark = 0;
    int grey = 0;
    for (int y = 2 * 170; y < 2 * 185; ++y) {
        const int g = qGray(canvas.Image().pixel(column, y));
        dark += g < 60 ? 1 : 0;
        grey += (g >= 60 && g < 200) ? 1 : 0;
    }
    EXPECT_EQ(dark, 2);
    EXPECT_EQ(grey, 0);
}

class FullScreenTest : public ScoreViewTest {};

TEST_F(FullScreenTest, ItCoversTheScreenAndTakesTheKeyboardFromTheEditBox) {
    LoadQuarters(40);
    t.app.core.EditFocus = true;
    RecordingScoreViewShell shell;
    fFull* window = ShowFullScreen(ScoreViewScopeOf(t.app), shell);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_EQ(window->geometry(), window->screen()->geometry());
    window->repaint();
    EXPECT_EQ(window->ScrollBar()->maximum(), t.app.layout.ScrollMaximum);
    EXPECT_EQ(window->ScrollBar()->geometry().right(), window->width() - 1);
    EXPECT_EQ(window->ScrollBar()->height(), window->height());
    window->close();
}

TEST_F(FullScreenTest, ScrollingMovesTheFirstVisibleLine) {
    LoadQuarters(80);
    RecordingScoreViewShell shell;
    fFull window(ScoreViewScopeOf(t.app), shell);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.repaint();
    ASSERT_GE(window.ScrollBar()->maximum(), 1);
    window.ScrollBar()->setValue(1);
    EXPECT_EQ(t.app.display.FirstVisibleLine, 1);
    window.repaint();
    EXPECT_EQ(window.ScrollBar()->value(), 1);
}

TEST_F(FullScreenTest, AClickOrAnyKeyClosesItButAModifierAloneDoesNot) {
    LoadQuarters(4);
    RecordingScoreViewShell shell;
    struct Case {
        const char* name;
        std::function<void(QWidget*)> act;
        bool closes;
    };
    const Case cases[] = {
        {"click", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(50, 50)); }, true},
        {"letter", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }, true},
        {"digit", [](QWidget* w) { QTest::keyClick(w, Qt::Key_5); }, true},
        {"arrow", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Up); }, true},
        {"escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, true},
        {"space", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }, true},
        {"shift", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Shift); }, false},
    };
    for (const Case& c : cases) {
        t.view.calls.clear();
        fFull window(ScoreViewScopeOf(t.app), shell);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        c.act(&window);
        EXPECT_EQ(!window.isVisible(), c.closes) << c.name;
        EXPECT_EQ(t.view.calls.contains(QStringLiteral("RedrawScore")), c.closes)
            << c.name << ": the score view is laid out again for its own width";
    }
}

} // namespace
