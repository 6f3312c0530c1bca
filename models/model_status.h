// What the status bar says of the model the assistants use, and the warning of auto-tab without a model.
#pragma once

#include "models/model_state.h"

#include <QString>

class MainView;
class Prompts;

// The status bar's panel for the model, after the cursor's line and note.
inline constexpr int kModelPanel = 5;

inline const QString kNoModelForAutoTab = QStringLiteral(
    "Aucun modèle d'harmonica n'est chargé : l'auto-tab ne peut pas trouver les trous des notes. Pour "
    "pouvoir utiliser les assistants, veuillez d'abord charger un modèle grâce au menu "
    "'Assistants\\Charger un modèle'.");

// Whether any cell of the model gives a hole: a model emptied for a new score gives none.
bool ModelHasHoles(const ModelState& model);
// "Modèle : " and the model's name with its key in brackets, "Modèle : sans nom" for a model without a
// name, "Modèle : aucun" when it gives no hole.
QString ModelStatusText(const ModelState& model);
void ShowModelStatus(MainView& view, const ModelState& model);
// Auto-tab asks a model that gives no hole: the user is told once, until a model is used again.
void WarnAutoTabWithoutModel(ModelState& model, Prompts& prompts);
