// The main window fMain: the menu bar, the place of the score view, the status bar and the timers.
#pragma once

#include "core/main_view.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>

class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class fShowError;
struct Application;

class fMain : public QMainWindow, public MainView {
    Q_OBJECT
public:
    explicit fMain(Application& app, QWidget* parent = nullptr);
    ~fMain() override;

    void SetCaption(const QString& caption) override;
    void SetStatusPanel(int panel, const QString& text) override;
    void SetTempoLabel(const QString& text) override;
    QString VolumeLabel() const override;
    void SetVolumeLabel(const QString& text) override;
    bool QuickOpenVisible() const override;
    void ShowQuickOpen(bool visible) override;
    QString QuickOpenFolder() const override;
    void SetQuickOpenFolder(const QString& folder) override;
    void RedrawScore() override;
    void SelectNote(int index, bool show) override;
    void HideEditBox() override;
    void ProcessEvents() override;

    // The score view stands in the middle of the window; `view` takes the placeholder's place.
    void SetScoreView(QWidget* view);
    QWidget* ScoreView() const { return pctTab; }
    // The quick-open pane along the left side, once there is one.
    void SetQuickOpenPane(QWidget* pane);
    QString StatusPanel(int panel) const;

    // Adds an entry to `menu`; `command` runs when it is chosen.
    QAction* AddEntry(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                      std::function<void()> command);
    // Shows the menus that hold entries and hides the empty ones; run again after adding entries.
    void UpdateMenuBar();

    // Starts the one-shot command-line timer and the backup timer.
    void StartTimers(const QString& commandLine);
    void OpenJournal();
    fShowError* JournalWindow() const { return journal_; }

    QMenu* mnuFichier;
    QMenu* mnuEdition;
    QMenu* mnuPartition;
    QMenu* mnuNote;
    QMenu* mnuEffet;
    QMenu* mnuAssistants;
    QMenu* mnuAffichage;
    QMenu* mnuAide;

    QAction* mnuNouveau;
    QAction* mnuOuvrir;
    QAction* mnuEnregistrer;
    QAction* mnuEnregistrerSous;
    QAction* mnuRécupérer;
    QAction* mnuQuitter;
    QAction* mnuJournal;

    QTimer tmrCommandLine;
    QTimer timBackup;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildStatusBar();
    void Quitter();

    Application& app_;
    QWidget* pctTab;
    QWidget* pctSearch = nullptr;
    QLabel* panelVersion_;
    QLabel* panelHint_;
    fShowError* journal_ = nullptr;
    QString commandLine_;
    // The play bar and the quick-open pane keep these until their widgets exist.
    QString volumeLabel_;
    QString tempoLabel_;
    bool quickOpenVisible_ = false;
    QString quickOpenFolder_;
    bool closed_ = false;
};
