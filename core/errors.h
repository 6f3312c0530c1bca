// The one way failures reach the user: message boxes by error code, and the error journal.
#pragma once

#include "platform/prompts.h"

#include <QString>
#include <QVariant>
#include <cstdint>

class ErrorReporter {
public:
    explicit ErrorReporter(Prompts& prompts) : prompts_(prompts) {}

    // Shows the message of `code` (if it has one) and appends one line to the journal.
    void ReportError(int16_t code, const QString& source, const QString& description,
                     const QString& detail = QString(), const QVariant& extra = QVariant());
    void Beep() { prompts_.Beep(); }

    const QString& Journal() const { return journal_; }
    // The button of the last message box (always OK).
    int LastAnswer() const { return lastAnswer_; }
    Prompts& prompts() { return prompts_; }

private:
    Prompts& prompts_;
    QString journal_;
    int lastAnswer_ = 0;
};

// The message shown for a code, empty for the journal-only codes.
QString ErrorMessage(int16_t code, const QString& description, const QString& detail, const QVariant& extra);
// What the journal window shows.
QString JournalWindowText(const QString& journal);
