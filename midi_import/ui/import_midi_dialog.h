// The MIDI import dialog fImportMidi: a file's tracks listed, one previewed through the media player or
// imported into the score.
#pragma once

#include "files/ui/tiled_window.h"
#include "midi_import/import_scope.h"
#include "midi_import/import_session.h"

#include <functional>

class ErrorReporter;
class FileDialogs;
class FileWriter;
class MediaPlayer;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
struct CoreState;

// What the dialog reads and writes, and the services it uses.
struct MidiImportDialogScope {
    MidiImportScope import;
    CoreState& core; // EditFocus
    ErrorReporter& errors;
    FileWriter& fileWriter;
    FileDialogs& fileDialogs;
    // The player of the preview, made when first asked; null when there is none.
    std::function<MediaPlayer*()> player;
    // "temp.mid" in the program folder.
    QString previewPath;
};

inline const QString kMidiImportCaption = QStringLiteral("Importation d'un fichier midi");
inline const QString kMidiFilter = QStringLiteral("Fichiers midi (*.mid)|*.mid");

class fImportMidi : public TiledWindow {
    Q_OBJECT
public:
    fImportMidi(QWidget* mainWindow, MidiImportDialogScope scope);

    // "Ouvrir" with a path already chosen.
    void OpenFile(const QString& path);

    QLabel* lblFichier;
    QListWidget* lstPistes;
    QPushButton* cmdOpen;
    QPushButton* cmdPlay;
    QPushButton* cmdStop;
    QPushButton* cmdImporter;
    QPushButton* cmdQuitter;
    QProgressBar* pgrBar;

signals:
    // Around the import: the main window shows its wait message, then redraws the imported score.
    void trackImporting();
    void trackImported();

protected:
    void Closed(bool byButton) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Ouvrir();
    void Jouer();
    void Importer();
    // The list entry chosen (from 1), or 0 when none is.
    int ChosenEntry() const;
    void StopPreview();
    void Busy(const QString& caption);
    void Idle();

    MidiImportDialogScope scope_;
    MidiImportSession session_;
    bool previewed_ = false;
};
