// The tuning file named on the command line.
#include "brisforge/command_line.h"

namespace brisforge {

namespace {

bool IsQuoted(const QString& text) {
    return text.size() >= 2 && text.startsWith('"') && text.endsWith('"');
}

} // namespace

QString CommandLineText(const QStringList& arguments) {
    // A shell splits an unquoted path with blanks into several arguments; joined, they are the path again.
    const QString text = arguments.join(' ');
    if (text.isEmpty() || IsQuoted(text)) {
        return text;
    }
    return '"' + text + '"';
}

QString CommandLinePath(const QString& commandLine) {
    if (commandLine.size() < 2) {
        return QString();
    }
    return commandLine.mid(1, commandLine.size() - 2);
}

bool IsTuningFilePath(const QString& path) {
    return path.endsWith(".md") || path.endsWith(".MD");
}

} // namespace brisforge
