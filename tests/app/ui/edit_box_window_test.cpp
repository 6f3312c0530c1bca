// The note edit box in the real main window offscreen: seen only while a score is open.
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "support/test_app.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The edit box's light yellow.
bool ShowsEditBoxColour(const QImage& image) {
    const QColor yellow(255, 255, 221);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == yellow) {
                return true;
            }
        }
    }
    return false;
}

class EditBoxWindowTest : public ::testing::Test {
protected:
    EditBoxWindowTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~EditBoxWindowTest() override {
        t.app.core.Dirty = false;
        window.close();
    }
    // What the score view shows, its children included.
    QImage ViewPicture() const {
        return window.ScoreView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

TEST_F(EditBoxWindowTest, NoEditBoxIsSeenWithoutAScore) {
    ASSERT_FALSE(t.app.core.ScoreLoaded);
    QTest::qWait(500); // a blink or two
    EXPECT_FALSE(ShowsEditBoxColour(ViewPicture())) << "at start-up";

    // A click on the grey view changes nothing.
    QTest::mouseClick(window.ScoreView(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::qWait(500);
    EXPECT_FALSE(ShowsEditBoxColour(ViewPicture())) << "after a click";

    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_TRUE(ShowsEditBoxColour(ViewPicture())) << "with a new score";

    // "Ouvrir" closes the score before asking for a file; cancelled, no score is left.
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_FALSE(t.app.core.ScoreLoaded);
    QTest::qWait(500);
    EXPECT_FALSE(ShowsEditBoxColour(ViewPicture())) << "after the score closed";
}

} // namespace
