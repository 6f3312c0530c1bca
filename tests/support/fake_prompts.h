// A scripted Prompts: questions take their answers from a queue, every box shown is recorded, beeps counted.
#pragma once

#include "platform/prompts.h"

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

struct AskedPrompt {
    QString title;
    QString text;
    PromptButtons buttons = PromptButtons::Ok;
    PromptIcon icon = PromptIcon::None;
};

// Message boxes with the single OK button are answered OK without a script. A question (Yes/No,
// Yes/No/Cancel) takes the next queued answer; a question with nothing queued fails the test and is
// answered Cancel. Answers still queued when the fake is destroyed fail the test too.
class FakePrompts : public Prompts {
public:
    FakePrompts() = default;
    FakePrompts(const FakePrompts&) = delete;
    FakePrompts& operator=(const FakePrompts&) = delete;
    ~FakePrompts() override;

    int Ask(const QString& title, const QString& text, PromptButtons buttons, PromptIcon icon) override;
    void Beep() override { ++beeps_; }
    // An input box takes the next queued text (nothing queued, or a queued nullopt, counts as cancelled).
    std::optional<QString> AskText(const QString& title, const QString& prompt) override;
    void QueueText(std::optional<QString> text) { texts_.push_back(std::move(text)); }
    // A list takes the next queued index (nothing queued, or a queued nullopt, counts as cancelled).
    std::optional<int> AskChoice(const QString& title, const QString& prompt,
                                 const QStringList& items) override;
    void QueueChoice(std::optional<int> index) { choices_.push_back(index); }
    // The entries of the last list shown.
    const QStringList& LastChoices() const { return lastChoices_; }

    // Queues the answer (a PromptAnswer) of the next question.
    void QueueAnswer(int answer) { answers_.push_back(answer); }

    const std::vector<AskedPrompt>& Asked() const { return asked_; }
    // The text of every box shown, in order.
    std::vector<QString> Texts() const;
    int Beeps() const { return beeps_; }
    int PendingAnswers() const { return static_cast<int>(answers_.size()); }
    // Forgets the boxes shown and the beeps (the queue stays).
    void ClearRecord();
    // Called as each box is shown, before it is answered: what else is on screen at that moment.
    std::function<void(const AskedPrompt&)> WhenAsked;

private:
    std::deque<int> answers_;
    std::deque<std::optional<QString>> texts_;
    std::deque<std::optional<int>> choices_;
    QStringList lastChoices_;
    std::vector<AskedPrompt> asked_;
    int beeps_ = 0;
};
