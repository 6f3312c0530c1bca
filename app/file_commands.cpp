// The file named on the command line at start-up: a score to open, a version-1 score or a MusicXML file to
// import.
#include "app/file_commands.h"

#include "app/application.h"
#include "app/files_scope_of.h"
#include "app/musicxml_import_command.h"
#include "files/command_line.h"
#include "files/score_file.h"
#include "midi_import/musicxml/musicxml_import.h"

namespace {

bool IsScoreExtension(const QString& path) {
    const QString extension = path.right(3);
    return extension == QStringLiteral("bsl") || extension == QStringLiteral("BSL");
}

} // namespace

bool NamesCommandLineScore(const QString& commandLine) {
    return !commandLine.isEmpty() && IsScoreExtension(CommandLinePath(commandLine));
}

void OpenCommandLineFile(Application& app, QString commandLine) {
    if (commandLine.isEmpty()) {
        return;
    }
    const QString path = CommandLinePath(commandLine);
    const QString extension = path.right(3);
    if (IsScoreExtension(path)) {
        OpenScore(FilesScopeOf(app), path, false);
    } else if (extension == QStringLiteral("hrm") || extension == QStringLiteral("HRM")) {
        app.hooks.ImportHrm(path);
    } else if (IsMusicXmlInputPath(path)) {
        ImportMusicXml(app, path);
    } else {
        app.prompts.Ask(QStringLiteral("Brisalto"),
                        QStringLiteral("Le fichier ") + path +
                            QStringLiteral(" n'est pas un fichier Brisalto 2 valide !"),
                        PromptButtons::Ok, PromptIcon::Error);
    }
}
