// Widget tests of the note chooser mNote.
#include "brisforge/qstring_printer.h"
#include "brisforge/ui/note_window.h"
#include "support/case_name.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace brisforge;

namespace {

struct ChoiceRow {
    int letter; // row of lstNote
    int sign;   // row of lstSup
    const char* answer;
};

class NoteWindowTest : public ::testing::TestWithParam<ChoiceRow> {};

TEST_P(NoteWindowTest, OkAnswersTheLetterAndItsSign) {
    const ChoiceRow& c = GetParam();
    NoteWindow window(nullptr);
    window.show();
    QSignalSpy answers(&window, &NoteWindow::Answered);
    window.Letters().setCurrentRow(c.letter);
    window.Signs().setCurrentRow(c.sign);
    QTest::mouseClick(&window.OkButton(), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0][0].toString(), c.answer);
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Rows, NoteWindowTest,
                         ::testing::Values(ChoiceRow{0, 0, "C"}, ChoiceRow{0, 2, "Cb"}, ChoiceRow{6, 1, "B#"},
                                           ChoiceRow{4, 0, "G"}, ChoiceRow{5, 2, "Ab"}),
                         [](const testing::TestParamInfo<NoteWindowTest::ParamType>& info) {
                             return "Letter" + CaseNumber(info.param.letter) + "_Sign" +
                                    CaseNumber(info.param.sign);
                         });

TEST(NoteWindow, CaptionAndLists) {
    NoteWindow window(nullptr);
    EXPECT_EQ(window.windowTitle(), "Note :");
    ASSERT_EQ(window.Letters().count(), 7);
    EXPECT_EQ(window.Letters().item(0)->text(), "C");
    EXPECT_EQ(window.Letters().item(6)->text(), "B");
    ASSERT_EQ(window.Signs().count(), 3);
    EXPECT_EQ(window.Signs().item(0)->text(), " ");
    EXPECT_EQ(window.Signs().item(2)->text(), "b");
}

TEST(NoteWindow, OkNeedsALetter) {
    NoteWindow window(nullptr);
    window.show();
    EXPECT_FALSE(window.OkButton().isEnabled());
    window.Letters().setCurrentRow(2);
    EXPECT_TRUE(window.OkButton().isEnabled());
}

TEST(NoteWindow, CancelAndCloseAnswerNoNote) {
    for (const bool byClose : {false, true}) {
        NoteWindow window(nullptr);
        window.show();
        QSignalSpy answers(&window, &NoteWindow::Answered);
        window.Letters().setCurrentRow(3);
        if (byClose) {
            window.close();
        } else {
            QTest::mouseClick(&window.CancelButton(), Qt::LeftButton);
        }
        ASSERT_EQ(answers.size(), 1) << (byClose ? "close" : "cancel");
        EXPECT_EQ(answers[0][0].toString(), "");
    }
}

// Enter takes OK and Escape cancels, wherever the keyboard is in the window.
TEST(NoteWindow, EnterAnswersTheNoteAndEscapeCancels) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        NoteWindow window(nullptr);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QSignalSpy answers(&window, &NoteWindow::Answered);
        window.Letters().setCurrentRow(4);
        window.Letters().setFocus();
        QTest::keyClick(&window.Letters(), key);
        ASSERT_EQ(answers.size(), 1) << (key == Qt::Key_Return ? "Enter" : "Escape");
        EXPECT_EQ(answers[0][0].toString(), key == Qt::Key_Return ? "G" : "");
        EXPECT_FALSE(window.isVisible());
    }
}

} // namespace
