// What Brisforge keeps for its whole run, and the platform services its commands go through.
#pragma once

#include "brisforge/tuning_table.h"

#include <QString>

class Prompts;
class FileDialogs;
class FileWriter;

namespace brisforge {

struct ForgeState {
    // Always written for a harmonica in C, whatever key the window shows.
    TuningValues TuningTable;
    // The note chooser's answer: "0" while it is open, empty for no note, else a letter and its sign.
    QString ChosenNoteText;
};

struct ForgeServices {
    Prompts& prompts;
    FileDialogs& dialogs;
    FileWriter& writer;
    // The folder of the program, which holds "Modèles" and "Aide".
    QString programFolder;
};

// The caption of Brisforge's message boxes.
inline const QString kForgeTitle = QStringLiteral("Brisforge");

} // namespace brisforge
