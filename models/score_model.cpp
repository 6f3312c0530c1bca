// The model a score names, found by name in the folder "Modèles" and loaded as the score opens.
#include "models/score_model.h"

#include "core/event_record.h"
#include "models/model.h"
#include "models/model_scope.h"
#include "models/model_status.h"

#include <QDir>

namespace {

constexpr int kHarmonicaField = 3;
const QString kModelExtension = QStringLiteral(".hm2");

} // namespace

QStringList ModelFilesNamed(const QString& folder, const QString& harmonica) {
    QStringList named;
    if (harmonica.isEmpty())
        return named;
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        if (!file.endsWith(kModelExtension, Qt::CaseInsensitive))
            continue;
        if (file.chopped(kModelExtension.size()) == harmonica)
            named << dir.filePath(file);
    }
    return named;
}

QString KeptModelStatusText(const QString& modelStatus, const QString& harmonica, int found) {
    const QString name = QStringLiteral(" \"") + harmonica + QStringLiteral("\" dans Modèles");
    if (found == 0)
        return modelStatus + QStringLiteral(", gardé : aucun modèle") + name;
    return modelStatus + QStringLiteral(", gardé : plusieurs modèles") + name;
}

namespace {

QString HarmonicaOf(const ScoreState& score) {
    return RecordFields(score.Partition[0]).Text(kHarmonicaField).trimmed();
}

} // namespace

QStringList ModelFilesNamedByScore(const ScoreState& score, const QString& programFolder) {
    return ModelFilesNamed(ModelFolder(programFolder), HarmonicaOf(score));
}

void LoadModelNamedByScore(ModelLoadScope& scope, const ScoreState& score, const QString& programFolder) {
    const QString harmonica = HarmonicaOf(score);
    // A score that names no harmonica says nothing of the model in use.
    if (harmonica.isEmpty())
        return;
    const QStringList named = ModelFilesNamedByScore(score, programFolder);
    if (named.size() == 1) {
        LoadModel(scope, named.front());
        return;
    }
    scope.view.SetStatusPanel(
        kModelPanel, KeptModelStatusText(ModelStatusText(scope.model), harmonica, int(named.size())));
}
