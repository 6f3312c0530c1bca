// Message and question boxes shown with QMessageBox, and the system beep.
#pragma once

#include "platform/prompts.h"

#include <QMessageBox>
#include <memory>

class QWidget;

class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}
    // The window the boxes are centred on when no other window of the program is in front.
    void SetParent(QWidget* parent) { parent_ = parent; }

    int Ask(const QString& title, const QString& text, PromptButtons buttons, PromptIcon icon) override;
    void Beep() override;
    std::optional<QString> AskText(const QString& title, const QString& prompt) override;
    std::optional<int> AskChoice(const QString& title, const QString& prompt,
                                 const QStringList& items) override;

private:
    // The window in front when it is a main window of the program (the print preview), else the parent:
    // a box over the window it answers keeps that window in front when it closes.
    QWidget* BoxParent() const;

    QWidget* parent_;
};

// The box Ask shows, not yet shown.
std::unique_ptr<QMessageBox> BuildMessageBox(const QString& title, const QString& text, PromptButtons buttons,
                                             PromptIcon icon, QWidget* parent = nullptr);
// The PromptAnswer of a button pressed; a box closed another way counts as its escape answer.
int AnswerFromButton(QMessageBox::StandardButton button, PromptButtons buttons);
