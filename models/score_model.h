// The model a score names: the ".hm2" of "Modèles" called as its harmonica text, loaded with the score.
#pragma once

#include <QString>
#include <QStringList>

struct ModelScope;

// The model files of `folder` whose name without the ".hm2" extension is `harmonica`, in name order.
QStringList ModelFilesNamed(const QString& folder, const QString& harmonica);
// A score just opened: the one model its harmonica text (record 0, field 3) names is loaded. With none or
// several the model in use stays, and the model's panel of the status bar says so; a score that names no
// harmonica leaves the model and the panel as they are.
void LoadModelNamedByScore(const ModelScope& scope);
// The model panel's text when the model in use stays: none or `found` (more than one) files are called so.
QString KeptModelStatusText(const QString& modelStatus, const QString& harmonica, int found);
