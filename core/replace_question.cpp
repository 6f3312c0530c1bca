// The replace question of the save and export dialogs.
#include "core/replace_question.h"

#include "core/app_state.h"
#include "platform/prompts.h"

bool AskToReplace(CoreState& core, Prompts& prompts, const QString& path) {
    core.LastAnswer = prompts.Ask(QStringLiteral("Brisalto"),
                                  QStringLiteral("Le fichier ") + path +
                                      QStringLiteral(" existe déja. Voulez-vous le remplacer ?"),
                                  PromptButtons::YesNo, PromptIcon::Warning);
    return core.LastAnswer == AnswerYes;
}
