// The File menu's "Importer..." entries wired to the application: the version-1 import with its wait
// window, and the MIDI import dialog (StartMidiImport).
#pragma once

#include "midi/ui/playback_ui.h"
#include "midi_import/ui/import_midi_dialog.h"

#include <QPointer>
#include <QString>
#include <memory>

struct Application;
class MediaPlayer;
class fMain;

class ImportsUi {
public:
    // Adds "Importer..." before "Exporter..." (or "Quitter") and connects the ImportHrm hook.
    ImportsUi(Application& app, fMain& window, PlaybackUi::PlayerFactory makePlayer);
    ~ImportsUi();
    ImportsUi(const ImportsUi&) = delete;
    ImportsUi& operator=(const ImportsUi&) = delete;

    // "Fichier .hrm": a new score (the question about unsaved changes first), the open dialog, the import.
    void MenuImportHrm();
    // The import of a version-1 score over the wait window, then the score shown.
    void ImportHrm(const QString& path);
    // A new score (or nothing when the user backs out), then the MIDI import dialog.
    void StartMidiImport();

    fImportMidi* MidiDialog() const { return dialog_; }

private:
    MediaPlayer* PreviewPlayer();

    Application& app_;
    fMain& window_;
    PlaybackUi::PlayerFactory makePlayer_;
    std::unique_ptr<MediaPlayer> player_;
    QPointer<fImportMidi> dialog_;
};
