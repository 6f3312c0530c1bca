// The file named on the command line at start-up: a score to open or a version-1 score to import.
#include "files/command_line.h"

#include "files/files_scope.h"
#include "files/score_file.h"

QString CommandLinePath(const QString& commandLine) {
    const QChar quote(u'"');
    const bool quoted =
        commandLine.size() >= 2 && commandLine.startsWith(quote) && commandLine.endsWith(quote);
    const QString line = quoted ? commandLine : quote + commandLine + quote;
    return line.mid(1, line.size() - 2);
}

void OpenCommandLineFile(const FilesScope& scope, QString commandLine) {
    if (commandLine.isEmpty()) {
        return;
    }
    const QString path = CommandLinePath(commandLine);
    const QString extension = path.right(3);
    if (extension == QStringLiteral("bsl") || extension == QStringLiteral("BSL")) {
        OpenScore(scope, path, false);
    } else if (extension == QStringLiteral("hrm") || extension == QStringLiteral("HRM")) {
        scope.hooks.ImportHrm(path);
    } else {
        scope.prompts.Ask(QStringLiteral("Brisalto"),
                          QStringLiteral("Le fichier ") + path +
                              QStringLiteral(" n'est pas un fichier Brisalto 2 valide !"),
                          PromptButtons::Ok, PromptIcon::Error);
    }
}
