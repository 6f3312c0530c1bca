// The "Fichier" menu commands that create, open and save scores.
#pragma once

#include <QString>

struct FilesScope;

inline const QString kScoreFilter = QStringLiteral("Fichiers Brisalto 2 (*.bsl)|*.bsl");

// Asks about unsaved changes, then starts a new empty score; sets SaveCancelled when the user backs out.
void Nouveau(const FilesScope& scope, bool FromOpen);

// The "Fichier" menu entries.
void MenuNouveau(const FilesScope& scope);
void MenuOuvrir(const FilesScope& scope);
void MenuEnregistrer(const FilesScope& scope);
void MenuEnregistrerSous(const FilesScope& scope);
