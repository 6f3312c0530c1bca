// The scripted prompts the suites rely on: answers in order, OK boxes unscripted, strays reported.
#include "support/fake_prompts.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(FakePrompts, AnswersQuestionsInOrderAndRecordsEveryBox) {
    FakePrompts prompts;
    prompts.QueueAnswer(AnswerNo);
    prompts.QueueAnswer(AnswerCancel);
    EXPECT_EQ(prompts.Ask("t1", "q1", PromptButtons::YesNo, PromptIcon::Error), AnswerNo);
    EXPECT_EQ(prompts.Ask("t2", "m", PromptButtons::Ok, PromptIcon::Warning), AnswerOk);
    EXPECT_EQ(prompts.Ask("t3", "q2", PromptButtons::YesNoCancel, PromptIcon::Question), AnswerCancel);
    prompts.Beep();
    ASSERT_EQ(prompts.Asked().size(), 3u);
    EXPECT_EQ(prompts.Asked()[1].title, "t2");
    EXPECT_EQ(prompts.Asked()[1].icon, PromptIcon::Warning);
    EXPECT_EQ(prompts.Asked()[2].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(prompts.Texts(), (std::vector<QString>{"q1", "m", "q2"}));
    EXPECT_EQ(prompts.Beeps(), 1);
    EXPECT_EQ(prompts.PendingAnswers(), 0);
}

TEST(FakePrompts, UnscriptedQuestionFailsTheTest) {
    FakePrompts prompts;
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(
        answer = prompts.Ask("Titre", "Question ?", PromptButtons::YesNo, PromptIcon::Question),
        "Unscripted question");
    EXPECT_EQ(answer, AnswerCancel);
}

TEST(FakePrompts, AnswerNeverAskedForFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            FakePrompts prompts;
            prompts.QueueAnswer(AnswerYes);
        },
        "never asked for");
}

} // namespace
