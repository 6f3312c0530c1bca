// Printing and export in the editor: the host they ask through (cursor, backup, undo, score view,
// sending window), the system's printers, and their entries in the "Fichier" menu and the toolbar.
#pragma once

#include "output/output_host.h"
#include "output/ui/output_windows.h"
#include "platform/printer.h"

#include <QPointer>
#include <memory>

class fEnvoiPrinter;
class fMain;
struct Application;

class ProgramOutputHost : public OutputHost {
public:
    ProgramOutputHost(Application& app, fMain& window) : app_(app), window_(window) {}
    void SelectNote(int index, bool show) override;
    void ProcessEvents() override;
    void SaveBackup() override;
    void SaveUndo() override;
    void RedrawScoreView() override;
    void ShowSendingWindow() override;
    void SetSendingText(const QString& text) override;
    void CloseSendingWindow() override;
    void ShowPrinterConfiguration() override;
    // The windows the configuration opens through, once they exist.
    void SetWindows(OutputWindows& windows) { windows_ = &windows; }

private:
    Application& app_;
    fMain& window_;
    QPointer<fEnvoiPrinter> sending_;
    OutputWindows* windows_ = nullptr;
};

class ProgramOutput {
public:
    // `printers` null: the system's printers through CUPS.
    ProgramOutput(Application& app, fMain& window, std::unique_ptr<PrinterService> printers = nullptr);
    ~ProgramOutput();

    OutputWindows& Windows() { return *windows_; }
    PrinterService& Printers() { return *printers_; }

private:
    void AddEntries(fMain& window);

    ProgramOutputHost host_;
    std::unique_ptr<PrinterService> printers_;
    std::unique_ptr<OutputWindows> windows_;
};
