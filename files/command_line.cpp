// The path in the command line the program is started with.
#include "files/command_line.h"

QString CommandLinePath(const QString& commandLine) {
    const QChar quote(u'"');
    const bool quoted =
        commandLine.size() >= 2 && commandLine.startsWith(quote) && commandLine.endsWith(quote);
    const QString line = quoted ? commandLine : quote + commandLine + quote;
    return line.mid(1, line.size() - 2);
}
