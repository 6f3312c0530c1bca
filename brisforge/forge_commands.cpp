// Brisforge's commands, written against the prompts, dialogs and file-writer interfaces.
#include "brisforge/forge_commands.h"

#include "brisforge/command_line.h"
#include "brisforge/note_chooser.h"
#include "brisforge/note_values.h"
#include "brisforge/tuning_file.h"
#include "platform/file_dialogs.h"
#include "platform/prompts.h"

#include <QFileInfo>

namespace brisforge {

namespace {

QString TuningFolder(const ForgeServices& services) {
    return services.programFolder + "/Modèles";
}

void ShowError(Prompts& prompts, const QString& text) {
    prompts.Ask(kForgeTitle, text, PromptButtons::Ok, PromptIcon::Error);
}

// The save dialog does not ask about an existing file; a tuning is not replaced without the user's word.
bool MayReplace(Prompts& prompts, const QString& path) {
    if (!QFileInfo::exists(path)) {
        return true;
    }
    return prompts.Ask(kForgeTitle, "Le fichier " + path + " existe déja. Voulez-vous le remplacer ?",
                       PromptButtons::YesNo, PromptIcon::Warning) == AnswerYes;
}

// The wizard and the command line take only ".md" files: a name typed without that ending gets it.
QString TuningFilePath(const QString& chosen) {
    if (chosen.isEmpty() || IsTuningFilePath(chosen)) {
        return chosen;
    }
    return chosen + ".md";
}

} // namespace

void NewTuning(ForgeState& state) {
    state.TuningTable.Clear();
}

bool LoadTuning(const QString& path, TuningValues& table, Prompts& prompts) {
    if (ReadTuningFile(path, table)) {
        return true;
    }
    ShowError(prompts, "Impossible d'ouvrir le modèle d'accordage !");
    return false;
}

QString OpenTuningPath(ForgeState& state, ForgeServices& services, const QString& path) {
    LoadTuning(path, state.TuningTable, services.prompts);
    return QFileInfo(path).fileName();
}

QString OpenTuning(ForgeState& state, ForgeServices& services) {
    FileDialogRequest request;
    request.title = "Ouvrir";
    request.filter = "Fichier modèles Brisalto (*.md)|*.md";
    request.initialFolder = TuningFolder(services);
    const QString path = services.dialogs.AskOpenFile(request);
    if (path.isEmpty()) {
        return QString();
    }
    return OpenTuningPath(state, services, path);
}

void SaveTuningCommand(const ForgeState& state, ForgeServices& services, const QString& tuningName) {
    if (tuningName.isEmpty()) {
        services.prompts.Ask(kForgeTitle, "Vous devez donner un nom au nouveau modèle !", PromptButtons::Ok,
                             PromptIcon::Warning);
        return;
    }
    SaveTuning(state.TuningTable, services);
}

bool SaveTuning(const TuningValues& table, ForgeServices& services) {
    FileDialogRequest request;
    request.title = "Enregistrer";
    request.filter = "Fichier modèles d'accordage (*.md)|*.md";
    request.initialFolder = TuningFolder(services);
    const QString path = TuningFilePath(services.dialogs.AskSaveFile(request));
    if (path.isEmpty() || !MayReplace(services.prompts, path)) {
        return false;
    }
    if (!WriteTuningFile(services.writer, path, table)) {
        ShowError(services.prompts, "Impossible d'enregistrer le modèle d'accordage !");
        return false;
    }
    return true;
}

qint16 ChoseNote(ForgeState& state, NoteChooser& chooser, const QString& key) {
    state.ChosenNoteText = "0";
    state.ChosenNoteText = chooser.ChooseNote();
    return ChosenNoteValue(state.ChosenNoteText, key);
}

void EditTuningNote(ForgeState& state, NoteChooser& chooser, const QString& key, int hole, int note) {
    state.TuningTable.Set(hole, note, ChoseNote(state, chooser, key));
}

QString OpenFromCommandLine(ForgeState& state, ForgeServices& services, const QStringList& arguments) {
    const QString commandLine = CommandLineText(arguments);
    if (commandLine.isEmpty()) {
        return QString();
    }
    const QString path = CommandLinePath(commandLine);
    if (!IsTuningFilePath(path)) {
        ShowError(services.prompts,
                  "Le fichier " + path + " n'est pas un fichier de modèle Brisalto valide !");
        return QString();
    }
    return OpenTuningPath(state, services, path);
}

} // namespace brisforge
