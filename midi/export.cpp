// The MIDI export of the score.
#include "midi/export.h"

#include "core/replace_question.h"
#include "midi/midi_file.h"

#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Brisalto");
const QString kMidiFilter = QStringLiteral("Fichiers midi(*.mid)|*.mid");

// The name chosen in the save dialog, empty when cancelled or when the user keeps the file already there.
QString AskExportPath(MidiExportScope& scope) {
    const QString name =
        scope.fileDialogs.AskSaveFile({QStringLiteral("Enregistrer"), QString(), kMidiFilter, QString()});
    if (name.isEmpty() || !QFileInfo::exists(name))
        return name;
    return AskToReplace(scope.core, scope.prompts, name) ? name : QString();
}

} // namespace

void MenuExportMid(MidiExportScope& scope) {
    try {
        scope.hooks.SaveBackup();
        const QString path = AskExportPath(scope);
        if (path.isEmpty())
            return;
        CreateMidi(scope.build, path, true, 2, false);
        scope.cursor.SelectNote(2, true);
    } catch (...) {
        scope.prompts.Ask(kTitle,
                          QStringLiteral("Une erreur s'est produite. Impossible d'exporter le fichier midi."),
                          PromptButtons::Ok, PromptIcon::Error);
    }
}
