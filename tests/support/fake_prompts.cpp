// The scripted Prompts of the tests.
#include "support/fake_prompts.h"

#include <gtest/gtest.h>

FakePrompts::~FakePrompts() {
    if (!answers_.empty()) {
        ADD_FAILURE() << answers_.size() << " scripted answer(s) were never asked for";
    }
}

int FakePrompts::Ask(const QString& title, const QString& text, PromptButtons buttons, PromptIcon icon) {
    asked_.push_back({title, text, buttons, icon});
    if (WhenAsked) {
        WhenAsked(asked_.back());
    }
    if (buttons == PromptButtons::Ok) {
        return AnswerOk;
    }
    if (answers_.empty()) {
        ADD_FAILURE() << "Unscripted question \"" << title.toStdString() << "\": " << text.toStdString();
        return AnswerCancel;
    }
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<QString> FakePrompts::AskText(const QString& title, const QString& prompt) {
    asked_.push_back({title, prompt, PromptButtons::Ok, PromptIcon::None});
    if (texts_.empty())
        return std::nullopt;
    const bool given = texts_.front().has_value();
    const QString text = given ? *texts_.front() : QString();
    texts_.pop_front();
    if (!given)
        return std::nullopt;
    return text;
}

std::optional<int> FakePrompts::AskChoice(const QString& title, const QString& prompt,
                                          const QStringList& items) {
    asked_.push_back({title, prompt, PromptButtons::Ok, PromptIcon::None});
    lastChoices_ = items;
    if (choices_.empty())
        return std::nullopt;
    const std::optional<int> index = choices_.front();
    choices_.pop_front();
    return index;
}

std::vector<QString> FakePrompts::Texts() const {
    std::vector<QString> texts;
    texts.reserve(asked_.size());
    for (const AskedPrompt& prompt : asked_) {
        texts.push_back(prompt.text);
    }
    return texts;
}

void FakePrompts::ClearRecord() {
    asked_.clear();
    beeps_ = 0;
}
