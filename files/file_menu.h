// The "Fichier" menu commands that create, open and save scores.
#pragma once

#include <QString>

struct Application;

inline const QString kScoreFilter = QStringLiteral("Fichiers Brisalto 2 (*.bsl)|*.bsl");

// Asks about unsaved changes, then starts a new empty score; sets SaveCancelled when the user backs out.
void Nouveau(Application& app, bool FromOpen);

// The "Fichier" menu entries.
void MenuNouveau(Application& app);
void MenuOuvrir(Application& app);
void MenuEnregistrer(Application& app);
void MenuEnregistrerSous(Application& app);
