// The "Fichier" menu: new, open, save and save as, with the question about unsaved changes.
#include "files/file_menu.h"

#include "core/dialog_names.h"
#include "core/replace_question.h"
#include "files/backup.h"
#include "files/files_scope.h"
#include "files/score_file.h"

#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Brisalto");

int Ask(FilesScope& scope, const QString& text, PromptButtons buttons, PromptIcon icon) {
    scope.core.LastAnswer = scope.prompts.Ask(kTitle, text, buttons, icon);
    return scope.core.LastAnswer;
}

void ShowNewScore(FilesScope& scope) {
    scope.view.RedrawScore();
    scope.cursor.SelectNote(2, true);
}

} // namespace

void Nouveau(FilesScope& scope, bool FromOpen) {
    scope.core.SaveCancelled = false;
    if (scope.core.Dirty) {
        const int answer = Ask(scope, QStringLiteral("Voulez-vous enregistrer les modification apportées ?"),
                               PromptButtons::YesNoCancel, PromptIcon::Question);
        if (answer == AnswerCancel) {
            scope.core.SaveCancelled = true;
            return;
        }
        if (answer == AnswerYes) {
            MenuEnregistrer(scope);
            // NOTE: a save the user backed out of, or one that failed, keeps the score: replacing it now
            // would throw the changes away that the user just asked to keep.
            if (scope.core.Dirty) {
                scope.core.SaveCancelled = true;
                return;
            }
        }
    }
    scope.hooks.InitialiseState(false);
    if (!FromOpen) {
        scope.core.ScoreLoaded = true;
    }
    ShowNewScore(scope);
}

void MenuNouveau(FilesScope& scope) {
    SaveBackup(scope);
    scope.core.SaveCancelled = false;
    Nouveau(scope, false);
}

void MenuOuvrir(FilesScope& scope) {
    SaveBackup(scope);
    Nouveau(scope, true);
    if (scope.core.SaveCancelled) {
        return;
    }
    scope.cursor.HideEditBox();
    const QString name = scope.fileDialogs.AskOpenFile(
        {QStringLiteral("Ouvrir"), QString(), kScoreFilter, DialogFolder(scope.core, scope.settings)});
    if (!name.isEmpty()) {
        OpenScore(scope, name, false);
    }
}

void MenuEnregistrer(FilesScope& scope) {
    if (!scope.core.CurrentFile.isEmpty()) {
        SaveScore(scope, scope.core.CurrentFile, false);
    } else {
        MenuEnregistrerSous(scope);
    }
}

void MenuEnregistrerSous(FilesScope& scope) {
    // A name typed without an extension gets ".bsl": the open dialog, the quick-open pane and the command
    // line only find scores by it.
    const QString name = WithDefaultExtension(
        scope.fileDialogs.AskSaveFile({QStringLiteral("Enregistrer"), QString(), kScoreFilter,
                                       DialogFolder(scope.core, scope.settings)}),
        QStringLiteral(".bsl"));
    if (name.isEmpty()) {
        scope.core.SaveCancelled = true;
        return;
    }
    if (QFileInfo::exists(name) && !AskToReplace(scope.core, scope.prompts, name)) {
        scope.core.SaveCancelled = true;
        return;
    }
    SaveScore(scope, name, false);
}
