// The import commands of the main window.
#include "app/ui/imports_ui.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/files_scope_of.h"
#include "app/musicxml_import_command.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_entry.h"
#include "core/main_view.h"
#include "editor/commit.h"
#include "editor/cursor.h"
#include "editor/ui/wait_window.h"
#include "editor/wait_message.h"
#include "files/file_menu.h"
#include "files/hrm_import.h"
#include "midi_import/ui/import_midi_dialog.h"
#include "platform/media_player.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// The version-1 import over the wait window fWait, each note through the editor's note commit.
class WindowHrmHost : public HrmImportHost {
public:
    WindowHrmHost(Application& app, QWidget* window) : app_(app), wait_(app.core, window) {}
    ~WindowHrmHost() override { wait_.close(); }

    void OpenWaitWindow() override {
        wait_.setWindowTitle(QStringLiteral("Importation"));
        wait_.SetLabel(QStringLiteral("Importation du fichier en cours..."));
        wait_.Open();
    }
    void SetProgress(int percent) override {
        wait_.SetProgress(percent);
        QCoreApplication::processEvents();
    }
    void CloseWaitWindow() override { wait_.close(); }
    void CommitNote() override {
        // NOTE: not re-selected after each note: a selection lays the whole score out again, which made an
        // import of n notes cost n layouts. The score is shown once at the end.
        const bool interactive = app_.core.Interactive;
        app_.core.Interactive = false;
        ValidateNote(EditorScopeOf(app_), false, false);
        app_.core.Interactive = interactive;
    }

private:
    Application& app_;
    fWait wait_;
};

} // namespace

ImportsUi::ImportsUi(Application& app, fMain& window, PlaybackUi::PlayerFactory makePlayer)
    : app_(app), window_(window), makePlayer_(std::move(makePlayer)) {
    auto* menu = new QMenu(QStringLiteral("Importer..."), window.mnuFichier);
    QAction* exporter = EntryOf(window.mnuFichier, QStringLiteral("Exporter..."));
    window.mnuFichier->insertMenu(exporter ? exporter : window.mnuQuitter, menu);
    window.AddEntry(menu, QStringLiteral("Fichier .hrm"), QKeySequence(), [this] { MenuImportHrm(); });
    window.AddEntry(menu, QStringLiteral("Fichier midi (.mid)"), QKeySequence(),
                    [this] { StartMidiImport(); });
    window.AddEntry(menu, QStringLiteral("Fichier MusicXML (.musicxml, .xml, .mxl)"), QKeySequence(),
                    [this] { MenuImportMusicXml(app_); });
    app.hooks.ImportHrm = [this](const QString& path) { ImportHrm(path); };
}

ImportsUi::~ImportsUi() {
    app_.hooks.ImportHrm = [](const QString&) {};
    if (dialog_)
        delete dialog_.data();
}

void ImportsUi::MenuImportHrm() {
    Nouveau(FilesScopeOf(app_), false);
    if (app_.core.SaveCancelled)
        return;
    const QString path =
        app_.fileDialogs.AskOpenFile({QStringLiteral("Ouvrir"), QString(), kHrmFilter, QString()});
    if (!path.isEmpty())
        ImportHrm(path);
}

void ImportsUi::ImportHrm(const QString& path) {
    WindowHrmHost host(app_, &window_);
    HrmImportScope scope{app_.score, app_.editor.NoteBuffer, app_.core, app_.errors, host};
    ::ImportHrm(scope, path);
    app_.view->RedrawScore();
    ::SelectNote(EditorScopeOf(app_), 2, true);
}

MediaPlayer* ImportsUi::PreviewPlayer() {
    if (!player_ && makePlayer_)
        player_ = makePlayer_();
    return player_.get();
}

void ImportsUi::StartMidiImport() {
    app_.core.SaveCancelled = false;
    Nouveau(FilesScopeOf(app_), false);
    if (app_.core.SaveCancelled)
        return;
    app_.core.EditFocus = false;
    if (dialog_)
        delete dialog_.data();
    dialog_ =
        new fImportMidi(&window_, MidiImportDialogScope{{app_.score, app_.editor.NoteBuffer, app_.midi},
                                                        app_.core,
                                                        app_.errors,
                                                        *app_.fileWriter,
                                                        app_.fileDialogs,
                                                        [this] { return PreviewPlayer(); },
                                                        app_.programFolder + QStringLiteral("/temp.mid")});
    QObject::connect(dialog_, &fImportMidi::trackImporting, [this] {
        ShowWaitMessage(WaitMessageScopeOf(app_), QStringLiteral("Importation du fichier midi en cours"));
    });
    QObject::connect(dialog_, &fImportMidi::trackImported, [this] {
        EndWaitMessage(WaitMessageScopeOf(app_));
        // The imported score is not saved yet: leaving asks first.
        app_.core.Dirty = true;
        // The play bar shows the tempo the file brought.
        app_.view->SetTempoLabel(QString::number(app_.score.Tempo));
        app_.view->RedrawScore();
    });
    // A dialog gone before its track was in leaves no message behind.
    QObject::connect(dialog_, &QObject::destroyed, [this] {
        if (!app_.core.ImportBusy)
            return;
        EndWaitMessage(WaitMessageScopeOf(app_));
        app_.view->RedrawScore();
    });
    dialog_->ShowCentred();
}
