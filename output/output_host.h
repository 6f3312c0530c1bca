// What printing and export ask of the editor around them: the cursor, the backup and undo snapshots,
// the score view's redraw, pending events, the sending window and the print configuration. The main window
// implements it; the converter and tests use the null host.
#pragma once

#include <QString>

class OutputHost {
public:
    virtual ~OutputHost() = default;
    // Moves the edit cursor to record `index`, with the edit box shown or hidden.
    virtual void SelectNote(int index, bool show) = 0;
    // Lets pending window events run.
    virtual void ProcessEvents() = 0;
    // The automatic backup of the score, before a picture export.
    virtual void SaveBackup() = 0;
    // The undo snapshot, before an HTML export.
    virtual void SaveUndo() = 0;
    // Redraws the score view with the screen layout.
    virtual void RedrawScoreView() = 0;
    // The window fEnvoiPrinter telling that data goes to the printer, shown without blocking.
    virtual void ShowSendingWindow() = 0;
    virtual void SetSendingText(const QString& text) = 0;
    // Closes fEnvoiPrinter at once: a box shown after it is never under it.
    virtual void CloseSendingWindow() = 0;
    // Opens the print configuration dialog, where the printer is chosen.
    virtual void ShowPrinterConfiguration() = 0;
};

class NullOutputHost : public OutputHost {
public:
    void SelectNote(int, bool) override {}
    void ProcessEvents() override {}
    void SaveBackup() override {}
    void SaveUndo() override {}
    void RedrawScoreView() override {}
    void ShowSendingWindow() override {}
    void SetSendingText(const QString&) override {}
    void CloseSendingWindow() override {}
    void ShowPrinterConfiguration() override {}
};
