// The converter's prompts: questions get their first button, messages are kept for the report.
#include "convert/console_services.h"

int ConsolePrompts::Ask(const QString&, const QString& text, PromptButtons buttons, PromptIcon) {
    messages << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    return buttons == PromptButtons::Ok ? AnswerOk : AnswerNo;
}

QString LastJournalCause(const QString& journal) {
    const QStringList lines = journal.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        return QString();
    }
    const QString& last = lines.last();
    const qsizetype dash = last.indexOf(QStringLiteral(" - "));
    return dash < 0 ? last : last.mid(dash + 3);
}
