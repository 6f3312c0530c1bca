// The "Fichier" menu: new, open, save and save as, with the question about unsaved changes.
#include "files/file_menu.h"

#include "app/application.h"
#include "core/main_view.h"
#include "files/backup.h"
#include "files/score_file.h"

#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Brisalto");

int Ask(Application& app, const QString& text, PromptButtons buttons, PromptIcon icon) {
    app.core.LastAnswer = app.prompts.Ask(kTitle, text, buttons, icon);
    return app.core.LastAnswer;
}

void ShowNewScore(Application& app) {
    if (app.view) {
        app.view->RedrawScore();
        app.view->SelectNote(2, true);
    }
}

} // namespace

void Nouveau(Application& app, bool FromOpen) {
    app.core.SaveCancelled = false;
    if (app.core.Dirty) {
        const int answer = Ask(app, QStringLiteral("Voulez-vous enregistrer les modification apportées ?"),
                               PromptButtons::YesNoCancel, PromptIcon::Question);
        if (answer == AnswerCancel) {
            app.core.SaveCancelled = true;
            return;
        }
        if (answer == AnswerYes) {
            MenuEnregistrer(app);
            // NOTE: a save the user backed out of, or one that failed, keeps the score: replacing it now
            // would throw the changes away that the user just asked to keep.
            if (app.core.Dirty) {
                app.core.SaveCancelled = true;
                return;
            }
        }
    }
    app.hooks.InitialiseState(false);
    if (!FromOpen) {
        app.core.ScoreLoaded = true;
    }
    ShowNewScore(app);
}

void MenuNouveau(Application& app) {
    SaveBackup(app);
    app.core.SaveCancelled = false;
    Nouveau(app, false);
}

void MenuOuvrir(Application& app) {
    SaveBackup(app);
    Nouveau(app, true);
    if (app.core.SaveCancelled) {
        return;
    }
    if (app.view) {
        app.view->HideEditBox();
    }
    const QString name =
        app.fileDialogs.AskOpenFile({QStringLiteral("Ouvrir"), QString(), kScoreFilter, QString()});
    if (!name.isEmpty()) {
        OpenScore(app, name, false);
    }
}

void MenuEnregistrer(Application& app) {
    if (!app.core.CurrentFile.isEmpty()) {
        SaveScore(app, app.core.CurrentFile, false);
    } else {
        MenuEnregistrerSous(app);
    }
}

void MenuEnregistrerSous(Application& app) {
    const QString name =
        app.fileDialogs.AskSaveFile({QStringLiteral("Enregistrer"), QString(), kScoreFilter, QString()});
    if (name.isEmpty()) {
        app.core.SaveCancelled = true;
        return;
    }
    if (QFileInfo::exists(name)) {
        const int answer = Ask(app,
                               QStringLiteral("Le fichier ") + name +
                                   QStringLiteral(" existe déja. Voulez-vous le remplacer ?"),
                               PromptButtons::YesNo, PromptIcon::Warning);
        if (answer != AnswerYes) {
            app.core.SaveCancelled = true;
            return;
        }
    }
    SaveScore(app, name, false);
}
