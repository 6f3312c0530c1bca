// fImportMidi: opening a MIDI file, previewing a track and importing it.
#include "midi_import/ui/import_midi_dialog.h"

#include "core/app_state.h"
#include "core/errors.h"
#include "midi_import/midi_file_read.h"
#include "platform/file_dialogs.h"
#include "platform/media_player.h"
#include "platform/prompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int kWidthTwips = 6000;
constexpr int kHeightTwips = 4500;

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

fImportMidi::fImportMidi(QWidget* mainWindow, MidiImportDialogScope scope)
    : TiledWindow(mainWindow, kMidiImportCaption, kWidthTwips, kHeightTwips, false, false),
      lblFichier(new QLabel(QStringLiteral("Aucun fichier ouvert."), this)), lstPistes(new QListWidget(this)),
      cmdOpen(Button(this, "cmdOpen", QStringLiteral("Ouvrir"))),
      cmdPlay(Button(this, "cmdPlay", QStringLiteral("Jouer"))),
      cmdStop(Button(this, "cmdStop", QStringLiteral("Stop"))),
      cmdImporter(Button(this, "cmdImporter", QStringLiteral("Importer"))),
      cmdQuitter(Button(this, "cmdQuitter", QStringLiteral("Fermer"))), pgrBar(new QProgressBar(this)),
      scope_(std::move(scope)) {
    setObjectName(QStringLiteral("fImportMidi"));
    lblFichier->setObjectName(QStringLiteral("lblFichier"));
    lstPistes->setObjectName(QStringLiteral("lstPistes"));
    pgrBar->setObjectName(QStringLiteral("pgrBar"));
    pgrBar->setRange(0, 100);
    pgrBar->setValue(0);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblFichier, 0, 0, 1, 2);
    layout->addWidget(lstPistes, 1, 0, 5, 1);
    layout->addWidget(cmdOpen, 1, 1);
    layout->addWidget(cmdPlay, 2, 1);
    layout->addWidget(cmdStop, 3, 1);
    layout->addWidget(cmdImporter, 4, 1);
    layout->addWidget(cmdQuitter, 5, 1);
    layout->addWidget(pgrBar, 6, 0, 1, 2);
    connect(cmdOpen, &QPushButton::clicked, this, [this] { Ouvrir(); });
    connect(cmdPlay, &QPushButton::clicked, this, [this] { Jouer(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { StopPreview(); });
    connect(cmdImporter, &QPushButton::clicked, this, [this] { Importer(); });
    connect(cmdQuitter, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    scope_.core.EditFocus = false;
}

void fImportMidi::paintEvent(QPaintEvent* event) {
    // The edit box must not take the keys back while the dialog is open.
    scope_.core.EditFocus = false;
    TiledWindow::paintEvent(event);
}

void fImportMidi::Closed(bool) {
    StopPreview();
    scope_.core.EditFocus = true;
}

void fImportMidi::StopPreview() {
    // Only a player that played a preview is stopped: asking for one would make it.
    if (!previewed_)
        return;
    if (MediaPlayer* player = scope_.player ? scope_.player() : nullptr)
        player->Stop();
}

void fImportMidi::Ouvrir() {
    const QString path =
        scope_.fileDialogs.AskOpenFile({QStringLiteral("Ouvrir"), QString(), kMidiFilter, QString()});
    if (!path.isEmpty())
        OpenFile(path);
}

void fImportMidi::OpenFile(const QString& path) {
    lstPistes->clear();
    Busy(QStringLiteral("Analyse du fichier en cours..."));
    const bool opened = session_.Open(path);
    lblFichier->setText(opened ? session_.Label() : QStringLiteral("Aucun fichier ouvert."));
    for (const QString& entry : session_.Listed())
        lstPistes->addItem(entry);
    if (lstPistes->count() > 0)
        lstPistes->setCurrentRow(0);
    Idle();
    if (!opened)
        scope_.errors.prompts().Ask(kMidiImportCaption, session_.Error(), PromptButtons::Ok,
                                    PromptIcon::Error);
}

int fImportMidi::ChosenEntry() const {
    return lstPistes->currentRow() + 1;
}

void fImportMidi::Jouer() {
    const int entry = ChosenEntry();
    if (entry < 1 || session_.Path().isEmpty())
        return;
    Busy(QStringLiteral("Extraction de la piste en cours..."));
    MediaPlayer* player = scope_.player ? scope_.player() : nullptr;
    previewed_ = player != nullptr;
    if (player)
        player->SetFile(QString());
    const bool written = session_.Preview(entry, scope_.import.midi, scope_.import.score, scope_.errors,
                                          scope_.fileWriter, scope_.previewPath) == 0;
    if (player && written && player->SetFile(scope_.previewPath))
        player->Play();
    Idle();
}

void fImportMidi::Importer() {
    const int entry = ChosenEntry();
    if (entry < 1 || session_.Path().isEmpty())
        return;
    raise();
    Busy(QStringLiteral("Importation de la piste en cours..."));
    const QString name = lblFichier->text();
    emit trackImporting();
    const QString summary = ImportSummary(session_.Import(entry, scope_.import, name));
    Idle();
    emit trackImported();
    if (!summary.isEmpty())
        scope_.errors.prompts().Ask(kMidiImportCaption, summary, PromptButtons::Ok, PromptIcon::Information);
    CloseFromButton();
}

void fImportMidi::Busy(const QString& caption) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(caption);
}

void fImportMidi::Idle() {
    QApplication::restoreOverrideCursor();
    setWindowTitle(kMidiImportCaption);
    pgrBar->setValue(0);
}
