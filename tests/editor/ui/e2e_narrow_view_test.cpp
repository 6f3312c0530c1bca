// A score whose bar is wider than the score view, edited from the keyboard in the real window: the
// message that the view is too small comes once per key at most, not at every layout the key asks for.
#include "e2e_harness.h"

#include <QCoreApplication>

namespace {

const QString kQuarter =
    EventRecord({"2", "9", "4", "1", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"});

int TooSmallBoxes(const FakePrompts& prompts) {
    int count = 0;
    for (const QString& text : prompts.Texts())
        count += text.contains(QStringLiteral("zone d'affichage est trop petite")) ? 1 : 0;
    return count;
}

class E2eNarrowViewTest : public EditorHarness {
protected:
    void SetUp() override {
        // 40/4: forty quarters make one bar, some 1600 pixels wide.
        t.app.score.Partition[1] = QStringLiteral("10¤40¤4¤0000000¤¤¤¤¤¤2¤0¤");
        OpenScoreWith(QStringList(40, kQuarter));
        QCoreApplication::processEvents();
        ASSERT_GE(TooSmallBoxes(t.prompts), 1) << "the bar does not fit in the view";
    }
};

TEST_F(E2eNarrowViewTest, EachKeyShowsTheTooSmallMessageOnceAtMost) {
    struct Step {
        Qt::Key key;
        const char* name;
    };
    const Step steps[] = {{Qt::Key_Right, "Right"},
                          {Qt::Key_Right, "Right"},
                          {Qt::Key_Up, "Up"},
                          {Qt::Key_Return, "Return"},
                          {Qt::Key_Left, "Left"}};
    int shown = 0;
    for (const Step& step : steps) {
        t.prompts.ClearRecord();
        Key(step.key);
        QCoreApplication::processEvents();
        EXPECT_LE(TooSmallBoxes(t.prompts), 1) << step.name;
        shown += TooSmallBoxes(t.prompts);
    }
    // The note written by Return changes the score: its layout still says the view is too small.
    EXPECT_GE(shown, 1);
}

} // namespace
