// The question asked before a file the user chose is written over.
#pragma once

#include <QString>

struct CoreState;
class Prompts;

// "Le fichier <path> existe déja. Voulez-vous le remplacer ?" in a warning box with Oui and Non; the answer
// is kept in LastAnswer. True when the user answers yes.
bool AskToReplace(CoreState& core, Prompts& prompts, const QString& path);
