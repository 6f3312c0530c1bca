// The virtual harmonica in the real main window offscreen: opened from "Affichage", its holes laid out,
// the marker following the cursor, a click on the lower half of hole 4 entering hole 4 drawn into the
// note under the cursor, and setting 46 remembering the window.
#include "app/editor_scope_of.h"
#include "app/initialise.h"
#include "app/ui/program.h"
#include "editor/cursor.h"
#include "editor/ui/edit_box.h"
#include "editor/ui/harmonica_window.h"
#include "editor/ui/score_editor_view.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class HarmonicaTest : public ::testing::Test {
protected:
    HarmonicaTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~HarmonicaTest() override {
        t.app.core.Dirty = false;
        window.close();
    }
    // "Harmonica virtuel" from the menu, once its start-up timer has laid out the holes.
    fHarmo* Open() {
        QAction* entry = nullptr;
        for (QAction* action : window.mnuAffichage->actions())
            if (action->text() == QStringLiteral("Harmonica virtuel"))
                entry = action;
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        entry->trigger();
        fHarmo* harmo = program.harmonica.Window();
        EXPECT_NE(harmo, nullptr);
        if (harmo) {
            EXPECT_TRUE(QTest::qWaitFor([harmo] { return !harmo->Timer->isActive(); }, 5000));
        }
        return harmo;
    }
    // Writes a note at record 2 and selects it.
    void SelectNoteWith(const QString& record) {
        t.app.score.Partition[2] = record;
        t.app.view->RedrawScore();
        SelectNote(EditorScopeOf(t.app), 2, true);
    }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

TEST_F(HarmonicaTest, OpensWithTenHolesAndRemembersItself) {
    fHarmo* harmo = Open();
    ASSERT_NE(harmo, nullptr);
    EXPECT_EQ(harmo->windowTitle(), QStringLiteral("Harmonica virtuel"));
    EXPECT_TRUE(t.app.core.HarmoShown);
    EXPECT_EQ(t.settings.ExtractParamètre(ShowVirtualHarmonica).ToBool(), std::optional<bool>(true));
    EXPECT_EQ(harmo->State().NbTrous, 10);
    EXPECT_TRUE(harmo->pctTrou[9]->isVisible());
    EXPECT_FALSE(harmo->pctTrou[10]->isVisible());
    EXPECT_EQ(harmo->width(), HarmonicaWidth(10) / 15);
    harmo->scrTrous->setValue(12);
    EXPECT_EQ(harmo->Label->text(), QStringLiteral("Harmonica 12 trous."));
    EXPECT_TRUE(harmo->pctTrou[11]->isVisible());
    EXPECT_EQ(harmo->width(), HarmonicaWidth(12) / 15);
    harmo->close();
    EXPECT_FALSE(t.app.core.HarmoShown);
    EXPECT_EQ(t.settings.ExtractParamètre(ShowVirtualHarmonica).ToBool(), std::optional<bool>(false));
}

TEST_F(HarmonicaTest, AClickOnTheLowerHalfOfHoleFourEntersHoleFourDrawn) {
    SelectNoteWith(QStringLiteral("2¤9¤6¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    fHarmo* harmo = Open();
    ASSERT_NE(harmo, nullptr);
    // Pointing at the lower half of hole 4 moves the marker below it.
    QTest::mouseMove(harmo->pctTrou[3], QPoint(12, 30));
    QWidget* marker = reinterpret_cast<QWidget*>(harmo->pctSelect);
    ASSERT_TRUE(marker->isVisible());
    EXPECT_EQ(harmo->State().SelTrou, 4);
    EXPECT_EQ(harmo->State().SelSens, 2);
    EXPECT_EQ(marker->pos(), QPoint((4 * 350 + 350) / 15, 950 / 15));
    QTest::mouseClick(marker, Qt::LeftButton);
    const QStringList fields = t.app.score.Partition[2].split(QChar(kFieldSeparator));
    EXPECT_EQ(fields[2], QStringLiteral("4"));
    EXPECT_EQ(fields[3], QStringLiteral("2"));
    EXPECT_EQ(fields[1], QStringLiteral("9")); // the note keeps its place
    EXPECT_EQ(t.app.score.CurrentNote, 2);     // and the cursor stays on it
    EXPECT_TRUE(t.app.core.Dirty);
}

TEST_F(HarmonicaTest, AfterAClickTheEditBoxHasTheKeyboardAgain) {
    window.mnuNouveau->trigger();
    SelectNoteWith(QStringLiteral("2¤9¤6¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    fHarmo* harmo = Open();
    ASSERT_NE(harmo, nullptr);
    // The user's click goes to the harmonica's window, which the window system makes active.
    harmo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(harmo));
    // From the upper half to the lower one: the mouse may already stand where an earlier test left it.
    QTest::mouseMove(harmo->pctTrou[3], QPoint(12, 5));
    QTest::mouseMove(harmo->pctTrou[3], QPoint(12, 30));
    QTest::mouseClick(reinterpret_cast<QWidget*>(harmo->pctSelect), Qt::LeftButton);
    ASSERT_EQ(t.app.score.Partition[2].split(QChar(kFieldSeparator))[2], QStringLiteral("4"));

    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* box = window.ScoreEditor()->Box();
    EXPECT_TRUE(QTest::qWaitFor([box] { return QApplication::focusWidget() == box; }));
    EXPECT_TRUE(t.app.core.EditFocus);
    // Right, pressed where the keyboard is, moves the cursor on.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Right);
    EXPECT_EQ(t.app.score.CurrentNote, 3);
}

TEST_F(HarmonicaTest, TheMarkerFollowsTheNoteUnderTheCursor) {
    fHarmo* harmo = Open();
    ASSERT_NE(harmo, nullptr);
    SelectNoteWith(QStringLiteral("2¤9¤5¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    QWidget* marker = reinterpret_cast<QWidget*>(harmo->pctSelect);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_EQ(harmo->State().SelTrou, 5);
    EXPECT_EQ(harmo->State().SelSens, 1);
    EXPECT_EQ(marker->pos(), QPoint((5 * 350 + 350) / 15, 140 / 15));
    // A bent note: the arrow in red; pointing during playback moves nothing.
    SelectNoteWith(QStringLiteral("2¤9¤3¤2¤0¤Faux¤Faux¤Faux¤¤1¤0¤¤Faux¤"));
    EXPECT_EQ(harmo->State().SelTrou, 3);
    t.app.playback.Playing = true;
    QTest::mouseMove(harmo->pctTrou[7], QPoint(12, 5));
    EXPECT_EQ(harmo->State().SelTrou, 3);
    t.app.playback.Playing = false;
    // With 10 holes a note on hole 12 moves no marker.
    SelectNoteWith(QStringLiteral("2¤9¤12¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(harmo->State().SelTrou, 3);
}

TEST_F(HarmonicaTest, ANewScoreWithSetting46ShowsItAgain) {
    fHarmo* harmo = Open();
    ASSERT_NE(harmo, nullptr);
    InitialiseState(t.app, false);
    EXPECT_EQ(program.harmonica.Window(), harmo);
    EXPECT_TRUE(harmo->isVisible());
}

} // namespace

namespace {

// Setting 46 left true by the last run: the start-up opens the window near the lower right corner.
// The marker's arrow as drawn: navy for every note but a bend (effect 1), which is red; wah-wah (2) and
// slide (3) are no bends.
struct MarkerColourCase {
    const char* name;
    int effect;
    QColor colour;
};

class MarkerColourTest : public HarmonicaTest, public ::testing::WithParamInterface<MarkerColourCase> {};

TEST_P(MarkerColourTest, OnlyABendIsRed) {
    fHarmo* harmo = Open();
    ASSERT_NE(harmo, nullptr);
    SelectNoteWith(QStringLiteral("2¤9¤4¤2¤0¤Faux¤Faux¤Faux¤¤%1¤0¤¤Faux¤").arg(GetParam().effect));
    ASSERT_EQ(harmo->State().SelTrou, 4);
    const QImage drawn = reinterpret_cast<QWidget*>(harmo->pctSelect)->grab().toImage();
    int wanted = 0;
    int other = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            wanted += pixel == GetParam().colour;
            other += pixel == QColor(255, 0, 0) || pixel == QColor(0, 0, 128);
        }
    EXPECT_GT(wanted, 0);
    EXPECT_EQ(other, wanted);
}

INSTANTIATE_TEST_SUITE_P(Effects, MarkerColourTest,
                         ::testing::Values(MarkerColourCase{"None", 0, QColor(0, 0, 128)},
                                           MarkerColourCase{"Bend", 1, QColor(255, 0, 0)},
                                           MarkerColourCase{"WahWah", 2, QColor(0, 0, 128)},
                                           MarkerColourCase{"Slide", 3, QColor(0, 0, 128)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HarmonicaStartUp, Setting46OpensItNearTheLowerRightCorner) {
    TestApp t;
    t.settings.ChangeParamètre(ShowVirtualHarmonica, QStringLiteral("Vrai"));
    EditorProgram program(t.app, [] { return std::unique_ptr<MediaPlayer>(); });
    program.StartUp(false);
    fHarmo* harmo = program.harmonica.Window();
    ASSERT_NE(harmo, nullptr);
    EXPECT_TRUE(harmo->isVisible());
    EXPECT_TRUE(t.app.core.HarmoShown);
    const QRect screen = harmo->screen()->geometry();
    EXPECT_EQ(harmo->x(), screen.width() - harmo->width() - 2000 / 15);
    EXPECT_EQ(harmo->y(), screen.height() - harmo->height() - 1500 / 15);
    t.app.core.Dirty = false;
    program.window.close();
}

} // namespace
