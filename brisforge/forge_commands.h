// Brisforge's commands: new table, open, save, the note edit and the file named on the command line.
#pragma once

#include "brisforge/forge_state.h"

#include <QStringList>

namespace brisforge {

class NoteChooser;

// "Nouveau": every value becomes 0.
void NewTuning(ForgeState& state);

// Reads the tuning file at `path` into the table; on failure shows "Impossible d'ouvrir le modèle
// d'accordage !" and the values read before stay.
bool LoadTuning(const QString& path, TuningValues& table, Prompts& prompts);

// "Ouvrir" after the dialog: loads `path` and gives the name for the name box (the file name without
// its folder).
QString OpenTuningPath(ForgeState& state, ForgeServices& services, const QString& path);
// "Ouvrir": asks for a file in the folder "Modèles"; gives the name for the name box, or the empty text
// when the dialog was cancelled.
QString OpenTuning(ForgeState& state, ForgeServices& services);

// "Enregistrer": refuses an empty tuning name, otherwise SaveTuning.
void SaveTuningCommand(const ForgeState& state, ForgeServices& services, const QString& tuningName);
// Asks where to write the table and replaces that file; true when a file was written.
bool SaveTuning(const TuningValues& table, ForgeServices& services);

// `ChoseNote`: asks the chooser and gives the value to store for its answer under `key`.
qint16 ChoseNote(ForgeState& state, NoteChooser& chooser, const QString& key);
// A click on note `note` of hole `hole`: the chosen note replaces the table's value.
void EditTuningNote(ForgeState& state, NoteChooser& chooser, const QString& key, int hole, int note);

// The one-shot read of the command line: opens a tuning file named there, or tells that the file is none.
// Gives the name for the name box, or the empty text when nothing was opened.
QString OpenFromCommandLine(ForgeState& state, ForgeServices& services, const QStringList& arguments);

} // namespace brisforge
