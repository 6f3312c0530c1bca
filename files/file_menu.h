// The "Fichier" menu commands that create, open and save scores.
#pragma once

#include <QString>

struct FilesScope;

inline const QString kScoreFilter = QStringLiteral("Fichiers Brisalto 2 (*.bsl)|*.bsl");

// Asks about unsaved changes, then starts a new empty score; sets SaveCancelled when the user backs out.
void Nouveau(FilesScope& scope, bool FromOpen);

// The "Fichier" menu entries.
void MenuNouveau(FilesScope& scope);
void MenuOuvrir(FilesScope& scope);
void MenuEnregistrer(FilesScope& scope);
void MenuEnregistrerSous(FilesScope& scope);
