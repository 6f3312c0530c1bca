// The message and question boxes the logic asks through, and the system beep.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

enum class PromptButtons { Ok, YesNo, YesNoCancel };
enum class PromptIcon { None, Warning, Question, Error, Information };

// The answers keep the numbers the rest of the program stores in LastAnswer.
enum PromptAnswer : int { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows a modal box and returns the button pressed (a PromptAnswer).
    virtual int Ask(const QString& title, const QString& text, PromptButtons buttons, PromptIcon icon) = 0;
    virtual void Beep() = 0;
    // Shows an input box with a text field; the text typed, or nothing when the box is cancelled.
    virtual std::optional<QString> AskText(const QString& /*title*/, const QString& /*prompt*/) {
        return std::nullopt;
    }
    // Shows a list to choose one entry from; its index, or nothing when the box is cancelled.
    virtual std::optional<int> AskChoice(const QString& /*title*/, const QString& /*prompt*/,
                                         const QStringList& /*items*/) {
        return std::nullopt;
    }
};
