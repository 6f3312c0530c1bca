// The score view's zoom in the real main window offscreen: Ctrl + the wheel and Ctrl+plus/minus scale the
// drawing, the edit box and the clicks together, and the zoom is kept as setting 49.
#include "app/editor_scope_of.h"
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "core/score.h"
#include "editor/cursor.h"
#include "editor/ui/score_editor_view.h"
#include "files/delivered_settings.h"
#include "render/ui/score_view.h"
#include "support/test_app.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QString Quarter(int position) {
    const QChar f(kFieldSeparator);
    QString record;
    for (const QString& field :
         {QStringLiteral("2"), QString::number(position), QStringLiteral("4"), QStringLiteral("1"),
          QStringLiteral("0"), QStringLiteral("Faux"), QStringLiteral("Faux"), QStringLiteral("Faux"),
          QString(), QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("Faux")}) {
        record += field + f;
    }
    return record;
}

class ScoreZoomTest : public ::testing::Test {
protected:
    ScoreZoomTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        program.StartUp(false);
        window.resize(1200, 800);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        for (int i = 2; i < 12; ++i) {
            t.app.score.Partition[i] = Quarter(8 + i % 5);
        }
        window.RedrawScore();
        SelectNote(EditorScopeOf(t.app), 2, true);
        QTest::qWait(20);
    }
    ~ScoreZoomTest() override {
        t.app.core.Dirty = false;
        window.close();
    }

    ScoreView* View() const { return window.ScoreEditor()->View(); }
    EditBox* Box() const { return window.ScoreEditor()->Box(); }
    void Wheel(int notches, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        const QPointF at(300, 200);
        QWheelEvent wheel(at, View()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(View(), &wheel);
        QTest::qWait(20);
    }
    QString StoredZoom() { return t.settings.ExtractParamètre(ZoomPercent).ToText(); }
    // The pixel row of the top staff line of line 1 at `zoom`: 2300 + 360 twips down, 15 twips a pixel at
    // 100 %.
    static int TopStaffRow(int zoom) { return int(std::floor((2300 + 360) * zoom / 100.0 / 15)); }
    // Whether the view shows ink on that row, left of the clef.
    bool InkOnRow(int row) {
        const QImage picture = View()->grab().toImage();
        const int x = int(std::lround(320 * t.app.display.ZoomPercent / 100.0 / 15));
        return picture.pixelColor(x, row).lightness() < 128;
    }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

TEST_F(ScoreZoomTest, ControlAndTheWheelScaleTheScoreAndKeepTheZoom) {
    ASSERT_EQ(t.app.display.ZoomPercent, 100); // the delivered file holds no zoom
    EXPECT_TRUE(InkOnRow(TopStaffRow(100)));
    EXPECT_EQ(Box()->size(), QSize(20, 133));

    Wheel(2);
    EXPECT_EQ(t.app.display.ZoomPercent, 125);
    EXPECT_EQ(StoredZoom(), QStringLiteral("125"));
    EXPECT_TRUE(InkOnRow(TopStaffRow(125)));
    EXPECT_FALSE(InkOnRow(TopStaffRow(100)));
    EXPECT_EQ(Box()->size(), QSize(25, 167));
    // The box stands on the cursor's note at the new scale.
    const EventSlot& place = t.app.layout.EventPlace[t.app.score.CurrentNote];
    EXPECT_EQ(Box()->pos(),
              QPoint(int(std::lround(place.X / 12.0)), int(std::lround(2300 * place.Line / 12.0))));

    // Without Ctrl the wheel does not zoom.
    Wheel(1, Qt::NoModifier);
    EXPECT_EQ(t.app.display.ZoomPercent, 125);

    Wheel(-4);
    EXPECT_EQ(t.app.display.ZoomPercent, 80);
    Wheel(30);
    EXPECT_EQ(t.app.display.ZoomPercent, 400);
    EXPECT_EQ(StoredZoom(), QStringLiteral("400"));
    Wheel(-30);
    EXPECT_EQ(t.app.display.ZoomPercent, 50);
    EXPECT_TRUE(InkOnRow(TopStaffRow(50)));
    EXPECT_TRUE(t.prompts.Asked().empty());
}

TEST_F(ScoreZoomTest, ControlPlusAndMinusZoomFromTheEditBox) {
    ASSERT_TRUE(Box()->hasFocus());
    const QString before = t.app.score.Partition[2];
    QTest::keyClick(Box(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(t.app.display.ZoomPercent, 110);
    QTest::keyClick(Box(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(t.app.display.ZoomPercent, 125);
    QTest::keyClick(Box(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(Box(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(Box(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(t.app.display.ZoomPercent, 90);
    EXPECT_EQ(StoredZoom(), QStringLiteral("90"));
    // Ctrl+0, on the main keyboard or the keypad, gives the default view size back.
    QTest::keyClick(Box(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(t.app.display.ZoomPercent, 100);
    EXPECT_EQ(StoredZoom(), QStringLiteral("100"));
    QTest::keyClick(Box(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(Box(), Qt::Key_0, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(t.app.display.ZoomPercent, 100);
    // The keys enter nothing into the note.
    EXPECT_EQ(t.app.score.Partition[2], before);
}

TEST_F(ScoreZoomTest, AClickOnTheZoomedScoreSelectsTheNoteUnderIt) {
    Wheel(5); // 200 %
    ASSERT_EQ(t.app.display.ZoomPercent, 200);
    const EventSlot& place = t.app.layout.EventPlace[5];
    ASSERT_EQ(place.Line, 1);
    const QPoint pixel(int((place.X + 100) / 7.5), int((2300 + 600) / 7.5));
    QTest::mouseClick(View(), Qt::LeftButton, Qt::NoModifier, pixel);
    EXPECT_EQ(t.app.score.CurrentNote, 5);
}

TEST_F(ScoreZoomTest, EveryResetReadsTheZoomKeptInTheSettings) {
    Wheel(3);
    ASSERT_EQ(t.app.display.ZoomPercent, 150);
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(t.app.display.ZoomPercent, 150);

    // A value that is no zoom reads as 100 %.
    QStringList values = DeliveredSettings();
    values << QStringLiteral("beaucoup");
    t.WriteSettingsText(values.join(QChar(kFieldSeparator)) + QChar(kFieldSeparator));
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QTest::qWait(20);
    EXPECT_EQ(t.app.display.ZoomPercent, 100);
    EXPECT_TRUE(InkOnRow(TopStaffRow(100)));
}

} // namespace
