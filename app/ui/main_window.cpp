// The main window fMain: the toolbars, the menu bar, the place of the score view, the play bar, the
// status bar and the timers.
#include "app/ui/main_window.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/exit.h"
#include "app/file_commands.h"
#include "app/files_scope_of.h"
#include "app/render_scope_of.h"
#include "app/ui/score_dialogs.h"
#include "core/ui/journal_window.h"
#include "editor/cursor.h"
#include "editor/cursor_view.h"
#include "editor/dialog_commands.h"
#include "editor/edit_commands.h"
#include "editor/note_commands.h"
#include "editor/toolbar_state.h"
#include "editor/ui/edit_dialogs_host.h"
#include "editor/ui/menu_key_commit.h"
#include "editor/ui/play_toolbar.h"
#include "editor/ui/score_editor_view.h"
#include "editor/ui/toolbars.h"
#include "editor/ui/wait_window.h"
#include "editor/undo.h"
#include "files/backup.h"
#include "files/file_menu.h"
#include "files/ui/quick_open_pane.h"
#include "models/retab.h"
#include "platform/shell.h"
#include "render/ui/full_screen.h"
#include "render/ui/score_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

namespace {

constexpr int kCommandLineDelayMs = 10;
constexpr int kBackupIntervalMs = 1000;
constexpr int kTwipsPerPixel = 15;

const std::array<QString, 6> kDurationButtons{QStringLiteral("Ronde"),     QStringLiteral("Blanche"),
                                              QStringLiteral("Noire"),     QStringLiteral("Croche"),
                                              QStringLiteral("DblCroche"), QStringLiteral("Appogiature")};

void Tick(QAction* entry, bool ticked) {
    if (entry)
        entry->setChecked(ticked);
}

} // namespace

fMain::fMain(Application& app, QWidget* parent)
    : QMainWindow(parent), app_(app), editDialogs_(std::make_unique<QtEditDialogs>(EditorScopeOf(app), this)),
      scoreDialogs_(std::make_unique<QtScoreDialogs>(app, this)),
      menuKeys_(new MenuKeyCommit(EditorScopeOf(app), this)), pctTab(new QWidget(this)) {
    setObjectName(QStringLiteral("fMain"));
    pctTab->setObjectName(QStringLiteral("pctTab"));
    pctTab->setAutoFillBackground(true);
    pctTab->setPalette(QPalette(Qt::white));
    setCentralWidget(pctTab);
    BuildMenus();
    BuildToolbars();
    BuildAssistantsMenu();
    BuildHelpMenu();
    BuildStatusBar();
    scoreEditor_ = new ScoreEditorView(EditorScopeOf(app_), EditBoxDrawingOf(app_),
                                       new ::ScoreView(ScoreViewScopeOf(app_)), this);
    scoreEditor_->SetEditionMenu(mnuEdition);
    SetScoreView(scoreEditor_->View());
    lblWait = MakeWaitLabel(this);

    tmrCommandLine.setSingleShot(true);
    tmrCommandLine.setInterval(kCommandLineDelayMs);
    connect(&tmrCommandLine, &QTimer::timeout, this, [this] {
        tmrCommandLine.stop();
        OpenCommandLineFile(app_, commandLine_);
    });
    timBackup.setInterval(kBackupIntervalMs);
    connect(&timBackup, &QTimer::timeout, this, [this] { BackupTimerTick(FilesScopeOf(app_)); });
}

fMain::~fMain() = default;

void fMain::BuildMenus() {
    // Each menu has an access key of its own (Alt and the underlined letter), and F10 opens the first.
    mnuFichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    mnuEdition = menuBar()->addMenu(QStringLiteral("&Edition"));
    mnuPartition = menuBar()->addMenu(QStringLiteral("&Partition"));
    mnuNote = menuBar()->addMenu(QStringLiteral("&Note"));
    mnuEffet = menuBar()->addMenu(QStringLiteral("Effe&t"));
    mnuAssistants = menuBar()->addMenu(QStringLiteral("&Assistants"));
    mnuAffichage = menuBar()->addMenu(QStringLiteral("Affi&chage"));
    mnuAide = menuBar()->addMenu(QStringLiteral("Ai&de"));
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &fMain::OpenFirstMenu);
    BuildFileMenu();
    BuildEditMenus();
    BuildNoteMenus();
    AddEntry(mnuAffichage, QStringLiteral("Plein écran"), QKeySequence(Qt::CTRL | Qt::Key_F),
             [this] { OpenFullScreen(); });
    mnuJournal = AddEntry(mnuAide, QStringLiteral("Voir le journal des erreurs"),
                          QKeySequence(Qt::CTRL | Qt::Key_E), [this] { OpenJournal(); });
    UpdateMenuBar();
}

// Closed, the full-screen window gives the keyboard back to the edit box, as a closing dialog does.
void fMain::OpenFullScreen() {
    fFull* full = ShowFullScreen(ScoreViewScopeOf(app_), *scoreEditor_->View());
    connect(full, &fFull::closed, this, [this] {
        activateWindow();
        app_.core.EditFocus = true;
        if (app_.core.ScoreLoaded)
            app_.cursorView->FocusEditBox();
    });
}

void fMain::BuildFileMenu() {
    const QKeySequence none;
    mnuNouveau = AddEntry(mnuFichier, QStringLiteral("Nouveau"), QKeySequence(Qt::CTRL | Qt::Key_N),
                          [this] { MenuNouveau(FilesScopeOf(app_)); });
    mnuOuvrir = AddEntry(mnuFichier, QStringLiteral("Ouvrir"), QKeySequence(Qt::CTRL | Qt::Key_O),
                         [this] { MenuOuvrir(FilesScopeOf(app_)); });
    mnuEnregistrer = AddEntry(mnuFichier, QStringLiteral("Enregistrer"), QKeySequence(Qt::CTRL | Qt::Key_S),
                              [this] { MenuEnregistrer(FilesScopeOf(app_)); });
    mnuEnregistrerSous = AddEntry(mnuFichier, QStringLiteral("Enregistrer sous..."), none,
                                  [this] { MenuEnregistrerSous(FilesScopeOf(app_)); });
    mnuRécupérer = AddEntry(mnuFichier, QStringLiteral("Récupérer la dèrnière sauvegarde automatique"), none,
                            [this] { LoadBackup(FilesScopeOf(app_)); });
    mnuQuitter = AddEntry(mnuFichier, QStringLiteral("Quitter"), none, [this] { Quitter(); });
}

void fMain::BuildEditMenus() {
    mnuAnnuler = AddEntry(mnuEdition, QStringLiteral("Annuler"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                          [this] { MenuAnnuler(EditorScopeOf(app_)); });
    mnuRétablir = AddEntry(mnuEdition, QStringLiteral("Rétablir"), QKeySequence(Qt::CTRL | Qt::Key_Y),
                           [this] { MenuRétablir(EditorScopeOf(app_)); });
    mnuRétablir->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The two entries say what they would take back and do again, as the menu opens.
    connect(mnuEdition, &QMenu::aboutToShow, this, &fMain::ShowUndoCaptions);
    AddEntry(mnuEdition, QStringLiteral("Couper"), QKeySequence(Qt::CTRL | Qt::Key_X),
             [this] { MenuCouper(EditorScopeOf(app_)); });
    AddEntry(mnuEdition, QStringLiteral("Copier"), QKeySequence(Qt::CTRL | Qt::Key_C),
             [this] { MenuCopier(EditorScopeOf(app_)); });
    AddEntry(mnuEdition, QStringLiteral("Coller"), QKeySequence(Qt::CTRL | Qt::Key_V),
             [this] { MenuColler(EditorScopeOf(app_)); });
    AddEntry(mnuEdition, QStringLiteral("Insérer un temps"), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
             [this] { MenuInsérerTemps(EditorScopeOf(app_)); });
    AddEntry(mnuEdition, QStringLiteral("Supprimer un temps   "), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
             [this] { MenuSupprimerTemps(EditorScopeOf(app_)); });

    AddEntry(mnuPartition, QStringLiteral("Propriétés"), QKeySequence(),
             [this] { MenuPropriétés(EditorScopeOf(app_).scoreDialog); });
    AddEntry(mnuPartition, QStringLiteral("Insérer un accord"), QKeySequence(Qt::CTRL | Qt::Key_A),
             [this] { MenuInsérerAccord(EditorScopeOf(app_).scoreDialog); });
    AddEntry(mnuPartition, QStringLiteral("Supprimer cet accord"), QKeySequence(Qt::CTRL | Qt::Key_D),
             [this] { MenuSupprimerAccord(EditorScopeOf(app_)); });
}

void fMain::ShowUndoCaptions() {
    const UndoCaptions captions = UndoCaptionsOf(app_.editOps, app_.score);
    mnuAnnuler->setText(captions.undo);
    mnuRétablir->setText(captions.redo);
}

std::function<void()> fMain::NoteCommand(std::function<void()> command) {
    return [this, command = std::move(command)] {
        command();
        UpdateEditToolbar();
    };
}

void fMain::BuildNoteMenus() {
    const std::array<QString, 6> durations{QStringLiteral("Ronde"),
                                           QStringLiteral("Blanche"),
                                           QStringLiteral("Noire"),
                                           QStringLiteral("Croche"),
                                           QStringLiteral("Double-croche     "),
                                           QStringLiteral("Appogiature")};
    const std::array<QKeySequence, 6> durationKeys{QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_F2),
                                                   QKeySequence(Qt::Key_F3), QKeySequence(Qt::Key_F4),
                                                   QKeySequence(Qt::Key_F5), QKeySequence()};
    for (int kind = 0; kind < 6; ++kind)
        mnuDurée[kind] = AddEntry(mnuNote, durations[kind], durationKeys[kind], NoteCommand([this, kind] {
                                      SetDuration(NoteBufferScopeOf(app_), static_cast<int16_t>(kind));
                                  }));
    mnuPointer = AddEntry(mnuNote, QStringLiteral("Pointer"), QKeySequence(Qt::Key_F6),
                          NoteCommand([this] { ToggleDotted(NoteBufferScopeOf(app_)); }));
    mnuTriolet = AddEntry(mnuNote, QStringLiteral("Triolet"), QKeySequence(Qt::Key_F7),
                          NoteCommand([this] { ToggleTriplet(NoteBufferScopeOf(app_)); }));
    mnuSilence = AddEntry(mnuNote, QStringLiteral("Silence"), QKeySequence(Qt::Key_F8),
                          NoteCommand([this] { ToggleRest(NoteBufferScopeOf(app_)); }));
    mnuLiaison = AddEntry(mnuNote, QStringLiteral("Liaison"), QKeySequence(),
                          NoteCommand([this] { ToggleSlur(EditorScopeOf(app_)); }));
    const std::array<QString, 3> accidentals{QStringLiteral("Dièse"), QStringLiteral("Bémol"),
                                             QStringLiteral("Bécar")};
    const std::array<QKeySequence, 3> accidentalKeys{QKeySequence(Qt::Key_F9), QKeySequence(Qt::Key_F11),
                                                     QKeySequence(Qt::Key_F12)};
    for (int i = 0; i < 3; ++i)
        mnuAltération[i] = AddEntry(mnuNote, accidentals[i], accidentalKeys[i], NoteCommand([this, i] {
                                        ToggleAccidental(NoteBufferScopeOf(app_), static_cast<int16_t>(i + 1),
                                                         app_.model.AutoTabOn);
                                    }));
    AddEntry(mnuNote, QStringLiteral("Valider la note"), QKeySequence(),
             NoteCommand([this] { MenuValiderNote(EditorScopeOf(app_)); }));

    AddEntry(mnuEffet, QStringLiteral("Supprimer l'effet"), QKeySequence(),
             NoteCommand([this] { SetEffect(NoteBufferScopeOf(app_), 0); }));
    const std::array<QString, 3> effects{QStringLiteral("Tiré / Bend"), QStringLiteral("Wah wah"),
                                         QStringLiteral("Slide")};
    const std::array<QKeySequence, 3> effectKeys{QKeySequence(Qt::CTRL | Qt::Key_T),
                                                 QKeySequence(Qt::CTRL | Qt::Key_W),
                                                 QKeySequence(Qt::CTRL | Qt::Key_L)};
    for (int i = 0; i < 3; ++i)
        mnuEffets[i] = AddEntry(mnuEffet, effects[i], effectKeys[i], NoteCommand([this, i] {
                                    SetEffect(NoteBufferScopeOf(app_), static_cast<int16_t>(i + 1));
                                }));
    AddEntry(mnuEffet, QStringLiteral("Plusieurs trous"), QKeySequence(Qt::CTRL | Qt::Key_U),
             NoteCommand([this] { AskSeveralHoles(NoteBufferScopeOf(app_), app_.prompts); }));

    // Their commands change the note only: chosen by their keys, the note is committed as by any key.
    for (QMenu* menu : {mnuNote, mnuEffet})
        for (QAction* entry : menu->actions())
            menuKeys_->Watch(entry);
    for (QAction* entry : mnuDurée)
        entry->setCheckable(true);
    for (QAction* entry : {mnuPointer, mnuTriolet, mnuSilence, mnuLiaison})
        entry->setCheckable(true);
    for (QAction* entry : mnuAltération)
        entry->setCheckable(true);
    for (QAction* entry : mnuEffets)
        entry->setCheckable(true);
    mnuDurée[2]->setChecked(true);
}

void fMain::BuildToolbars() {
    tMain = new CommandToolbar(QStringLiteral("tMain"), MainToolbarButtons(), this);
    tEdit = new CommandToolbar(QStringLiteral("tEdit"), EditToolbarButtons(), this);
    tPlay = new PlayBar(this);
    addToolBar(Qt::TopToolBarArea, tMain);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, tEdit);
    addToolBar(Qt::BottomToolBarArea, tPlay);

    tMain->SetCommand(QStringLiteral("Nouveau"), [this] { MenuNouveau(FilesScopeOf(app_)); });
    tMain->SetCommand(QStringLiteral("Ouvrir"), [this] { MenuOuvrir(FilesScopeOf(app_)); });
    tMain->SetCommand(QStringLiteral("Enregistrer"), [this] { MenuEnregistrer(FilesScopeOf(app_)); });
    tMain->SetCommand(QStringLiteral("Annuler"), [this] { MenuAnnuler(EditorScopeOf(app_)); });
    tMain->SetCommand(QStringLiteral("Couper"), [this] { MenuCouper(EditorScopeOf(app_)); });
    tMain->SetCommand(QStringLiteral("Copier"), [this] { MenuCopier(EditorScopeOf(app_)); });
    tMain->SetCommand(QStringLiteral("Coller"), [this] { MenuColler(EditorScopeOf(app_)); });
    tMain->SetCommand(QStringLiteral("Insérer"), [this] { MenuInsérerTemps(EditorScopeOf(app_)); });
    tMain->SetCommand(QStringLiteral("Supprimer"), [this] { MenuSupprimerTemps(EditorScopeOf(app_)); });
    tMain->SetCommand(QStringLiteral("Propriétés"),
                      [this] { MenuPropriétés(EditorScopeOf(app_).scoreDialog); });
    tMain->SetCommand(QStringLiteral("Signature"), [this] {
        app_.core.EditFocus = false;
        OpenSignatureDialog(EditorScopeOf(app_).scoreDialog);
    });
    tMain->SetAfterClick([this] { ::DrawEditBox(EditorScopeOf(app_).editBox); });
    // The tempo is changed in the score's properties.
    tPlay->lblTempo->clicked = [this] { MenuPropriétés(EditorScopeOf(app_).scoreDialog); };

    for (const QString& description :
         {QStringLiteral("Ronde"), QStringLiteral("Blanche"), QStringLiteral("Noire"),
          QStringLiteral("Croche"), QStringLiteral("DblCroche"), QStringLiteral("Appogiature"),
          QStringLiteral("Pointer"), QStringLiteral("Triolet"), QStringLiteral("Silence"),
          QStringLiteral("Liaison"), QStringLiteral("Dièse"), QStringLiteral("Bémol"),
          QStringLiteral("Bécar"), QStringLiteral("Souffler"), QStringLiteral("Aspirer"),
          QStringLiteral("Valider")})
        tEdit->SetCommand(description,
                          [this, description] { EditToolbarButtonClick(EditorScopeOf(app_), description); });
    // The dialogs of "Texte", "Barre" and "Accord" open first; the ending sequence then finds the
    // keyboard taken and commits nothing.
    using Opener = void (*)(Application&);
    const std::array<std::pair<QString, Opener>, 3> dialogButtons{
        std::pair<QString, Opener>{QStringLiteral("Texte"),
                                   [](Application& app) { OpenTextDialog(EditorScopeOf(app).scoreDialog); }},
        std::pair<QString, Opener>{QStringLiteral("Barre"),
                                   [](Application& app) { OpenBarDialog(*app.editDialogs); }},
        std::pair<QString, Opener>{QStringLiteral("Accord"), [](Application& app) {
                                       MenuInsérerAccord(EditorScopeOf(app).scoreDialog);
                                   }}};
    for (const auto& [description, open] : dialogButtons)
        tEdit->SetCommand(description, [this, description, open] {
            open(app_);
            EditToolbarButtonClick(EditorScopeOf(app_), description);
        });
    // The buttons are switches only in their look: the buffer decides which ones show pressed.
    tEdit->SetAfterClick([this] { UpdateEditToolbar(); });
}

void fMain::BuildStatusBar() {
    for (int i = 0; i < static_cast<int>(panels_.size()); ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setObjectName(QStringLiteral("StatusBarPanel%1").arg(i + 1));
        panels_[i]->setFrameShape(QFrame::StyledPanel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        panels_[i]->setMinimumWidth(i == 1 ? 0 : 110);
        statusBar()->addWidget(panels_[i], i == 1 ? 1 : 0);
    }
}

QAction* fMain::AddEntry(QMenu* menu, const QString& caption, const QKeySequence& shortcut,
                         std::function<void()> command) {
    QAction* action = menu->addAction(caption);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
    return action;
}

void fMain::UpdateMenuBar() {
    for (QMenu* menu :
         {mnuFichier, mnuEdition, mnuPartition, mnuNote, mnuEffet, mnuAssistants, mnuAffichage, mnuAide})
        menu->menuAction()->setVisible(!menu->isEmpty());
    for (QMenu* menu : findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToHide, this, &fMain::MenuClosed, Qt::UniqueConnection);
}

void fMain::OpenFirstMenu() {
    for (QAction* entry : menuBar()->actions()) {
        if (entry->isVisible() && entry->menu()) {
            menuBar()->setFocus(Qt::MenuBarFocusReason);
            menuBar()->setActiveAction(entry);
            return;
        }
    }
}

// The menu is still closing (after Escape the menu bar takes the keyboard next, and a chosen entry's
// command has not run yet): the keyboard goes back once that is over.
void fMain::MenuClosed() {
    QMetaObject::invokeMethod(this, &fMain::TakeKeyboardBack, Qt::QueuedConnection);
}

// Unless another menu is open or the command chosen opened a window that took the keyboard.
void fMain::TakeKeyboardBack() {
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    if (!app_.core.ScoreLoaded || !app_.core.EditFocus)
        return;
    // A window system that made the menu the active window leaves it so once the menu has gone.
    if (QWidget* active = QApplication::activeWindow(); active && active != this) {
        if (active->isVisible() || !active->windowFlags().testFlag(Qt::Popup))
            return;
        activateWindow();
    }
    app_.cursorView->FocusEditBox();
}

void fMain::UpdateEditToolbar() {
    const std::optional<EditToolbarState> state = EditToolbarStateFor(app_.core, app_.editor.NoteBuffer);
    if (!state)
        return;
    ShowEditToolbarState(*tEdit, *state);
    for (int kind = 0; kind < static_cast<int>(mnuDurée.size()); ++kind)
        Tick(mnuDurée[kind], kind == state->Kind);
    for (int i = 0; i < 3; ++i)
        Tick(mnuAltération[i], state->Accidental == i + 1);
    Tick(mnuPointer, state->Dotted);
    Tick(mnuTriolet, state->Triplet);
    Tick(mnuSilence, state->Rest);
    Tick(mnuLiaison, state->Slur);
    if (app_.core.EditFocus)
        app_.cursorView->FocusEditBox();
    for (int i = 0; i < 3; ++i)
        Tick(mnuEffets[i], state->Effect == i + 1);
}

void fMain::ArrangeMainWindow() {
    PlaceQuickOpenPane();
    tPlay->ArrangeFrames();
}

// The window's layout puts the score view and the play bar at its left edge; with the pane shown they
// start at the pane's width, and the pane reaches from under the toolbars to the bottom of the play bar.
void fMain::PlaceQuickOpenPane() {
    QWidget* view = centralWidget();
    if (!pctSearch || !view)
        return;
    const int left = quickOpenVisible_ ? pctSearch->WidthTwips() / kTwipsPerPixel : 0;
    view->setGeometry(left, view->y(), width() - left, view->height());
    tPlay->setGeometry(left, tPlay->y(), width() - left, tPlay->height());
    if (quickOpenVisible_)
        pctSearch->setGeometry(0, view->y(), left, tPlay->geometry().bottom() + 1 - view->y());
    pctSearch->setVisible(quickOpenVisible_);
}

bool fMain::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // The layout has just placed the panes again at the left edge.
    if (event->type() == QEvent::LayoutRequest)
        PlaceQuickOpenPane();
    return handled;
}

void fMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ArrangeMainWindow();
}

void fMain::StartTimers(const QString& commandLine) {
    commandLine_ = commandLine;
    tmrCommandLine.start();
    timBackup.start();
}

void fMain::OpenJournal() {
    if (!journal_)
        journal_ = new fShowError(app_.core, app_.errors, this);
    journal_->Open();
}

void fMain::Quitter() {
    if (MenuQuitter(app_))
        close();
}

void fMain::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        // Cancel, or a save that did not happen, keeps the window and the changes.
        if (!CloseMainWindow(app_)) {
            event->ignore();
            return;
        }
        closed_ = true;
        timBackup.stop();
        tmrCommandLine.stop();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != this && window->isVisible())
                window->close();
    }
    event->accept();
}

void fMain::SetCaption(const QString& caption) {
    setWindowTitle(caption);
}

void fMain::SetStatusPanel(int panel, const QString& text) {
    if (panel >= 1 && panel <= static_cast<int>(panels_.size()))
        panels_[panel - 1]->setText(text);
}

QString fMain::StatusPanel(int panel) const {
    if (panel >= 1 && panel <= static_cast<int>(panels_.size()))
        return panels_[panel - 1]->text();
    return QString();
}

void fMain::SetTempoLabel(const QString& text) {
    tPlay->lblTempo->setText(text);
}

QString fMain::VolumeLabel() const {
    return tPlay->lblVolume->text();
}

void fMain::SetVolumeLabel(const QString& text) {
    tPlay->lblVolume->setText(text);
}

bool fMain::QuickOpenVisible() const {
    return quickOpenVisible_;
}

void fMain::ShowQuickOpen(bool visible) {
    quickOpenVisible_ = visible;
    ArrangeMainWindow();
}

QString fMain::QuickOpenFolder() const {
    return pctSearch ? pctSearch->Folder() : quickOpenFolder_;
}

void fMain::SetQuickOpenFolder(const QString& folder) {
    quickOpenFolder_ = folder;
    if (pctSearch)
        pctSearch->SetFolder(folder);
}

void fMain::SetQuickOpenPane(QuickOpenPane* pane) {
    pctSearch = pane;
    ArrangeMainWindow();
}

void fMain::SetScoreView(QWidget* view) {
    if (!view || view == pctTab)
        return;
    view->setObjectName(QStringLiteral("pctTab"));
    QWidget* placeholder = takeCentralWidget();
    setCentralWidget(view);
    pctTab = view;
    delete placeholder;
}

// The layout follows at once, so the edit box and the status bar find the new places; the picture is
// drawn when the window's events next run, once however many redraws a key asked for.
void fMain::RedrawScore() {
    // The wait message of an import moves on with every request: those draw at once.
    if (app_.core.ImportBusy) {
        scoreEditor_->RedrawScore();
        return;
    }
    ::LayOutScoreView(CursorLayoutScopeOf(app_));
    if (redrawQueued_)
        return;
    redrawQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        redrawQueued_ = false;
        scoreEditor_->RedrawScore();
    });
}

void fMain::ProcessEvents() {
    QCoreApplication::processEvents();
}

void fMain::ShowWaitLabel(const QString& text) {
    PlaceWaitLabel(lblWait, text);
}

void fMain::HideWaitLabel() {
    lblWait->hide();
}
