// The MIDI export of the score.
#include "midi/export.h"

#include "app/application.h"
#include "core/main_view.h"
#include "midi/midi_context.h"
#include "midi/midi_file.h"

#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Brisalto");
const QString kMidiFilter = QStringLiteral("Fichiers midi(*.mid)|*.mid");

// The name chosen in the save dialog, empty when cancelled or when the user keeps the file already there.
QString AskExportPath(Application& app) {
    const QString name =
        app.fileDialogs.AskSaveFile({QStringLiteral("Enregistrer"), QString(), kMidiFilter, QString()});
    if (name.isEmpty() || !QFileInfo::exists(name))
        return name;
    app.core.LastAnswer = app.prompts.Ask(kTitle,
                                          QStringLiteral("Le fichier ") + name +
                                              QStringLiteral(" existe déja. Voulez-vous le remplacer ?"),
                                          PromptButtons::YesNo, PromptIcon::Warning);
    return app.core.LastAnswer == AnswerYes ? name : QString();
}

} // namespace

void MenuExportMid(Application& app) {
    try {
        app.hooks.SaveBackup();
        const QString path = AskExportPath(app);
        if (path.isEmpty())
            return;
        MidiContext midi = MidiContextOf(app);
        CreateMidi(midi, path, true, 2, false);
        if (app.view)
            app.view->SelectNote(2, true);
    } catch (...) {
        app.prompts.Ask(kTitle,
                        QStringLiteral("Une erreur s'est produite. Impossible d'exporter le fichier midi."),
                        PromptButtons::Ok, PromptIcon::Error);
    }
}
