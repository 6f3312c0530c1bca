// Wiring printing and export into the main window.
#include "app/ui/program_output.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/files_scope_of.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_entry.h"
#include "editor/cursor.h"
#include "editor/ui/edit_box.h"
#include "editor/ui/score_editor_view.h"
#include "editor/ui/toolbars.h"
#include "editor/undo.h"
#include "files/backup.h"
#include "output/ui/sending_window.h"
#include "platform/cups/cups_printer.h"

#include <QApplication>
#include <QMenu>

void ProgramOutputHost::SelectNote(int index, bool show) {
    ::SelectNote(EditorScopeOf(app_), index, show);
}

void ProgramOutputHost::ProcessEvents() {
    window_.ProcessEvents();
}

void ProgramOutputHost::SaveBackup() {
    ::SaveBackup(FilesScopeOf(app_));
}

void ProgramOutputHost::SaveUndo() {
    ::SaveUndo(app_.core, app_.score, app_.editOps);
}

void ProgramOutputHost::RedrawScoreView() {
    window_.RedrawScore();
}

void ProgramOutputHost::ShowSendingWindow() {
    // Over the window printing was started from (the main window or the preview): a tool window brings
    // its parent to the front with it.
    QWidget* front = QApplication::activeWindow();
    QWidget* parent = front && front->isVisible() && front->windowType() == Qt::Window ? front : &window_;
    if (sending_ && sending_->parentWidget() != parent) {
        sending_->close();
        sending_.clear();
    }
    if (!sending_) {
        sending_ = new fEnvoiPrinter(app_.core, parent);
    }
    sending_->Open();
}

void ProgramOutputHost::SetSendingText(const QString& text) {
    if (sending_) {
        sending_->SetText(text);
    }
}

void ProgramOutputHost::CloseSendingWindow() {
    if (sending_) {
        sending_->close();
    }
}

void ProgramOutputHost::ShowPrinterConfiguration() {
    if (windows_) {
        windows_->ConfigurationDeLImpression();
    }
}

namespace {

OutputScope ScopeOf(Application& app, OutputHost& host) {
    return OutputScope{app.drawing, app.prompts, app.fileDialogs, *app.fileWriter, host};
}

} // namespace

ProgramOutput::ProgramOutput(Application& app, fMain& window, std::unique_ptr<PrinterService> printers)
    : host_(app, window) {
    FileWriter& writer = *app.fileWriter;
    printers_ = printers ? std::move(printers) : std::make_unique<CupsPrinterService>(writer);
    windows_ = std::make_unique<OutputWindows>(ScopeOf(app, host_), *printers_, &window);
    host_.SetWindows(*windows_);
    EditBox* box = window.ScoreEditor() ? window.ScoreEditor()->Box() : nullptr;
    windows_->AfterConfiguration = [box] {
        if (box)
            box->Edit.start();
    };
    AddEntries(window);
}

ProgramOutput::~ProgramOutput() = default;

void ProgramOutput::AddEntries(fMain& window) {
    OutputWindows& windows = *windows_;
    // The print entries follow "Récupérer ...", before the import and export sub-menus.
    QAction* before = EntryOf(window.mnuFichier, QStringLiteral("Importer..."));
    if (!before)
        before = EntryOf(window.mnuFichier, QStringLiteral("Exporter..."));
    if (!before)
        before = window.mnuQuitter;
    const std::tuple<QString, QKeySequence, std::function<void()>> entries[] = {
        {QStringLiteral("Imprimer"), QKeySequence(Qt::CTRL | Qt::Key_P), [&windows] { windows.Imprimer(); }},
        {QStringLiteral("Configuration de l'impression..."), QKeySequence(),
         [&windows] { windows.ConfigurationDeLImpression(); }},
        {QStringLiteral("Aperçu avant impression..."), QKeySequence(),
         [&windows] { windows.AperçuAvantImpression(); }}};
    for (const auto& [caption, shortcut, command] : entries) {
        QAction* entry = window.AddEntry(window.mnuFichier, caption, shortcut, command);
        window.mnuFichier->insertAction(before, entry);
    }
    QAction* exportEntry = EntryOf(window.mnuFichier, QStringLiteral("Exporter..."));
    QMenu* exportMenu = exportEntry ? exportEntry->menu() : nullptr;
    if (!exportMenu) {
        exportMenu = new QMenu(QStringLiteral("Exporter..."), window.mnuFichier);
        window.mnuFichier->insertMenu(window.mnuQuitter, exportMenu);
    }
    window.AddEntry(exportMenu, QStringLiteral("Fichier image (.bmp)"), QKeySequence(),
                    [&windows] { windows.ExporterImage(); });
    window.AddEntry(exportMenu, QStringLiteral("Page web (.htm)"), QKeySequence(),
                    [&windows] { windows.ExporterPageWeb(); });
    window.tMain->SetCommand(QStringLiteral("Imprimer"), [&windows] { windows.Imprimer(); });
    window.UpdateMenuBar();
}
