// The model's panel of the status bar and the warning of auto-tab without a model.
#include "models/model_status.h"

#include "core/main_view.h"
#include "platform/prompts.h"

bool ModelHasHoles(const ModelState& model) {
    for (int row = 1; row < kModelRows; ++row)
        for (int note = 0; note < kModelNotes; ++note)
            if (!model.ModelTable[kHolesField][row][note].isEmpty())
                return true;
    return false;
}

QString ModelStatusText(const ModelState& model) {
    const QString label = QStringLiteral("Modèle : ");
    if (!ModelHasHoles(model))
        return label + QStringLiteral("aucun");
    QString name = model.ModelName.trimmed().isEmpty() ? QStringLiteral("sans nom") : model.ModelName;
    if (!model.ModelKey.trimmed().isEmpty())
        name += QStringLiteral(" (") + model.ModelKey + QLatin1Char(')');
    return label + name;
}

void ShowModelStatus(MainView& view, const ModelState& model) {
    view.SetStatusPanel(kModelPanel, ModelStatusText(model));
}

void WarnAutoTabWithoutModel(ModelState& model, Prompts& prompts) {
    if (ModelHasHoles(model)) {
        model.NoModelWarned = false;
        return;
    }
    if (model.NoModelWarned)
        return;
    model.NoModelWarned = true;
    prompts.Ask(QStringLiteral("Brisalto"), kNoModelForAutoTab, PromptButtons::Ok, PromptIcon::Warning);
}
