// Helpers of the wizard tests: the delivered tunings and a model built from a tuning, a key and a reference.
#pragma once

#include "models/model_state.h"
#include "models/wizard.h"
#include "support/fake_prompts.h"
#include "support/qt_print.h"

#include <QString>

inline QString DeliveredModelsFolder() {
    return QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/");
}

// The wizard's boxes and state after a refresh on the delivered tunings, then "Créer le modèle" with the
// reference choice `choice`. The program folder is the source tree's data folder.
struct BuiltModel {
    WizardBoxes boxes;
    WizardState state;
    ModelState model;
    bool built = false;
};

inline BuiltModel BuildDeliveredModel(const QString& tuning, const QString& key, int R, const QString& choice,
                                      FakePrompts& prompts) {
    BuiltModel result;
    result.boxes.accordageList = ListTunings(DeliveredModelsFolder());
    result.boxes.cmbAccordage = tuning;
    result.boxes.cmbTona = key;
    result.boxes.scrNRefer = R;
    RefreshWizard(result.state, result.boxes, QStringLiteral(BRIS_SOURCE_DIR "/data"), prompts);
    result.boxes.cmbNoteRefer = choice;
    result.built = BuildModel(result.model, result.state, result.boxes, prompts);
    return result;
}

// A cell as "holes/breath/bend".
inline QString CellText(const ModelState& model, int s, int row) {
    return model.ModelTable[kHolesField][row][s] + QLatin1Char('/') + model.ModelTable[kBreathField][row][s] +
           QLatin1Char('/') + model.ModelTable[kBendField][row][s];
}
