// A main window that records every call the logic makes on it, one line each.
#pragma once

#include "core/main_view.h"

#include <QStringList>

class FakeMainView : public MainView {
public:
    void SetCaption(const QString& caption) override;
    void SetStatusPanel(int panel, const QString& text) override;
    void SetTempoLabel(const QString& text) override;
    QString VolumeLabel() const override { return volumeLabel; }
    void SetVolumeLabel(const QString& text) override;
    bool QuickOpenVisible() const override { return quickOpenVisible; }
    void ShowQuickOpen(bool visible) override;
    QString QuickOpenFolder() const override { return quickOpenFolder; }
    void SetQuickOpenFolder(const QString& folder) override;
    void RedrawScore() override;
    void ProcessEvents() override;

    // The calls with the status bar of each shown cursor selection (the hint, line and note panels, one
    // after the other) read back as one "SelectNote <record> shown", the note panel naming the record.
    QStringList CursorSteps() const;

    // One line per call: "SetCaption Copie de sauvegarde", "RedrawScore".
    QStringList calls;
    // What the window shows after those calls.
    QString caption;
    QString statusPanels[3];
    QString tempoLabel;
    QString volumeLabel;
    bool quickOpenVisible = false;
    QString quickOpenFolder;
};
