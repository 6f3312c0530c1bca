// The model a score names: the ".hm2" of "Modèles" called as its harmonica text, loaded with the score.
#pragma once

#include <QString>
#include <QStringList>

struct ModelLoadScope;
struct ScoreState;

// The model files of `folder` whose name without the ".hm2" extension is `harmonica`, in name order.
QStringList ModelFilesNamed(const QString& folder, const QString& harmonica);
// The model files of "Modèles" under `programFolder` that the score's harmonica text (record 0, field 3)
// names; none when it names no harmonica.
QStringList ModelFilesNamedByScore(const ScoreState& score, const QString& programFolder);
// A score just opened: the one model its harmonica text (record 0, field 3) names is loaded. With none or
// several the model in use stays, and the model's panel of the status bar says so; a score that names no
// harmonica leaves the model and the panel as they are.
void LoadModelNamedByScore(ModelLoadScope& scope, const ScoreState& score, const QString& programFolder);
// The model panel's text when the model in use stays: none or `found` (more than one) files are called so.
QString KeptModelStatusText(const QString& modelStatus, const QString& harmonica, int found);
