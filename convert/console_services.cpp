// The converter's prompts: questions get their first button, messages are kept for the report.
#include "convert/console_services.h"

int ConsolePrompts::Ask(const QString&, const QString& text, PromptButtons buttons, PromptIcon) {
    messages << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
    return buttons == PromptButtons::Ok ? AnswerOk : AnswerNo;
}
