// The platform services of the command-line converter: no window, messages kept for stderr.
#pragma once

#include "platform/file_dialogs.h"
#include "platform/prompts.h"

#include <QStringList>

// Answers every box with its first button and keeps the texts shown.
class ConsolePrompts : public Prompts {
public:
    int Ask(const QString& title, const QString& text, PromptButtons buttons, PromptIcon icon) override;
    void Beep() override {}

    QStringList messages;
};

// Every dialog is cancelled: the converter never asks for a file.
class NoFileDialogs : public FileDialogs {
public:
    QString AskOpenFile(const FileDialogRequest&) override { return QString(); }
    QString AskSaveFile(const FileDialogRequest&) override { return QString(); }
};

// The description of the error journal's last report, without its "* source - ": the cause a failed
// write gives (the system's words for a full disk), or the empty text.
QString LastJournalCause(const QString& journal);
