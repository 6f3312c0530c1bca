// The main window fMain: the toolbars, the menu bar, the place of the score view, the play bar, the
// status bar and the timers.
#pragma once

#include "core/main_view.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class AssistantMenu;
class CommandToolbar;
class DesktopShell;
class RetabWindows;
class EditDialogs;
class MenuKeyCommit;
class ScoreDialogs;
class PlayBar;
class QuickOpenPane;
class ScoreEditorView;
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
    void ProcessEvents() override;
    void ShowWaitLabel(const QString& text) override;
    void HideWaitLabel() override;

    // The score view stands in the middle of the window; `view` takes the placeholder's place.
    void SetScoreView(QWidget* view);
    QWidget* ScoreView() const { return pctTab; }
    // The score view with the note edit box on it, where the cursor calls go.
    ScoreEditorView* ScoreEditor() const { return scoreEditor_; }
    // The quick-open pane along the left side, once there is one.
    void SetQuickOpenPane(QuickOpenPane* pane);
    QuickOpenPane* QuickOpen() const { return pctSearch; }
    QString StatusPanel(int panel) const;
    // The hosts of the editor's dialogs and the Assistants menu, for the program's wiring.
    EditDialogs* EditDialogsHost() const { return editDialogs_.get(); }
    ScoreDialogs* ScoreDialogsHost() const { return scoreDialogs_.get(); }
    AssistantMenu* Assistants() const { return assistants_; }

    // Adds an entry to `menu`; `command` runs when it is chosen.
    QAction* AddEntry(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                      std::function<void()> command);
    // Shows the menus that hold entries and hides the empty ones, and gives the keyboard back to the
    // edit box whenever one of them closes; run again after adding entries or menus.
    void UpdateMenuBar();

    // Shows NoteBuffer on tEdit and on the "Note" and "Effet" menus.
    void UpdateEditToolbar();
    // Places the panes: the score view between the toolbars and the play bar, the play bar's frames from
    // its right edge.
    void ArrangeMainWindow();

    // Starts the one-shot command-line timer and the backup timer.
    void StartTimers(const QString& commandLine);
    void OpenJournal();
    // Captions "Annuler" and "Rétablir" with what they would take back and do again now.
    void ShowUndoCaptions();
    // The Aide menu's help pages, opened through the desktop shell.
    void OpenHelp(const QString& page);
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
    // "Edition": "Annuler …" and "Rétablir …", captioned with the step each would take.
    QAction* mnuAnnuler = nullptr;
    QAction* mnuRétablir = nullptr;
    // "Note": the six durations, the four switches, the three accidentals; "Effet": the three effects.
    std::array<QAction*, 6> mnuDurée{};
    QAction* mnuPointer = nullptr;
    QAction* mnuTriolet = nullptr;
    QAction* mnuSilence = nullptr;
    QAction* mnuLiaison = nullptr;
    std::array<QAction*, 3> mnuAltération{};
    std::array<QAction*, 3> mnuEffets{};

    CommandToolbar* tMain;
    CommandToolbar* tEdit;
    PlayBar* tPlay;
    QLabel* lblWait;

    QTimer tmrCommandLine;
    QTimer timBackup;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MenuClosed();
    void OpenFirstMenu();
    void TakeKeyboardBack();
    void BuildMenus();
    void BuildFileMenu();
    void BuildEditMenus();
    void BuildNoteMenus();
    void BuildToolbars();
    void BuildAssistantsMenu();
    void BuildHelpMenu();
    void OpenAbout();
    void OpenFullScreen();
    void BuildStatusBar();
    // The quick-open pane shown: the score view and the play bar right of it.
    void PlaceQuickOpenPane();
    void Quitter();
    // A command of the "Note" or "Effet" menu: the buffer changes, the toolbar and ticks follow.
    std::function<void()> NoteCommand(std::function<void()> command);

    Application& app_;
    // The hosts of the editor's dialogs, over this window.
    std::unique_ptr<EditDialogs> editDialogs_;
    std::unique_ptr<ScoreDialogs> scoreDialogs_;
    // The "Note" and "Effet" entries chosen by their keys in the edit box.
    MenuKeyCommit* menuKeys_;
    // The Assistants menu: the model entries, the re-tabulation windows and the companion program.
    AssistantMenu* assistants_ = nullptr;
    std::unique_ptr<RetabWindows> retabWindows_;
    std::unique_ptr<DesktopShell> shell_;
    QWidget* pctTab;
    ScoreEditorView* scoreEditor_ = nullptr;
    QuickOpenPane* pctSearch = nullptr;
    // Version, hint, line, note and the model the assistants use.
    std::array<QLabel*, 5> panels_{};
    fShowError* journal_ = nullptr;
    QString commandLine_;
    bool quickOpenVisible_ = false;
    QString quickOpenFolder_;
    bool closed_ = false;
    bool redrawQueued_ = false;
};
