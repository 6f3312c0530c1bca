// What the logic asks of the main window: captions, status panels, labels, panes and the score view.
// fMain implements it; tests use a recording fake.
#pragma once

#include <QString>

class MainView {
public:
    virtual ~MainView() = default;

    virtual void SetCaption(const QString& caption) = 0;
    // Panel 1 holds the version, panel 2 the hint.
    virtual void SetStatusPanel(int panel, const QString& text) = 0;
    virtual void SetTempoLabel(const QString& text) = 0;
    virtual QString VolumeLabel() const = 0;
    virtual void SetVolumeLabel(const QString& text) = 0;

    virtual bool QuickOpenVisible() const = 0;
    virtual void ShowQuickOpen(bool visible) = 0;
    virtual QString QuickOpenFolder() const = 0;
    virtual void SetQuickOpenFolder(const QString& folder) = 0;

    // Redraws the score view (lays the score out for it first).
    virtual void RedrawScore() = 0;
    // Lets pending window events run.
    virtual void ProcessEvents() = 0;
    // The wait label lblWait with `text`, centred on the window (ShowWaitMessage).
    virtual void ShowWaitLabel(const QString& text) { (void)text; }
    // Takes the wait label off the window.
    virtual void HideWaitLabel() {}
};

// No window: the converter, and the application before its main window exists or after it has gone.
class NullMainView : public MainView {
public:
    void SetCaption(const QString&) override {}
    void SetStatusPanel(int, const QString&) override {}
    void SetTempoLabel(const QString&) override {}
    QString VolumeLabel() const override { return QString(); }
    void SetVolumeLabel(const QString&) override {}
    bool QuickOpenVisible() const override { return false; }
    void ShowQuickOpen(bool) override {}
    QString QuickOpenFolder() const override { return QString(); }
    void SetQuickOpenFolder(const QString&) override {}
    void RedrawScore() override {}
    void ProcessEvents() override {}
};
