// Writing the web page of the score.
#include "output/html_export.h"

#include "core/dialog_names.h"
#include "output/html_page.h"
#include "output/output_scope.h"

#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Brisalto");
const QString kSource = QStringLiteral("Brisalto");

} // namespace

bool WriteHtmlPage(OutputScope& scope, const QString& path, QString& error) {
    const QString page = HtmlPageText(scope.score, scope.layout, scope.draw.BendDepths(), scope.errors, scope.settings);
    const ReplaceResult written = ReplaceFile(scope.fileWriter, path, HtmlPageBytes(page));
    error = written.error;
    return written.ok;
}

void ExportHtml(OutputScope& scope, const QString& path) {
    if (QFileInfo::exists(path)) {
        scope.core.LastAnswer = scope.prompts.Ask(
            kTitle,
            QStringLiteral("Le fichier ") + path + QStringLiteral(" existe déja. Voulez vous le remplacer ?"),
            PromptButtons::YesNo, PromptIcon::Question);
        if (scope.core.LastAnswer != AnswerYes) {
            return;
        }
    }
    QString error;
    if (!WriteHtmlPage(scope, path, error)) {
        scope.errors.ReportError(3, kSource, error, path);
    }
}

void MenuExportHtml(OutputScope& scope) {
    scope.host.SaveUndo();
    const QString name =
        WithDefaultExtension(scope.fileDialogs.AskSaveFile({QStringLiteral("Enregistrer"), QString(),
                                                            QStringLiteral("Fichier html | *.html"),
                                                            DialogFolder(scope.core, scope.settings)}),
                             QStringLiteral(".html"));
    if (name.isEmpty()) {
        return;
    }
    ExportHtml(scope, name);
}
