// The main window fMain: the menu bar, the place of the score view, the status bar and the timers.
#include "core/ui/main_window.h"

#include "core/application.h"
#include "core/exit.h"
#include "core/ui/journal_window.h"
#include "files/backup.h"
#include "files/score_file.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

namespace {

constexpr int kCommandLineDelayMs = 10;
constexpr int kBackupIntervalMs = 1000;

} // namespace

fMain::fMain(Application& app, QWidget* parent)
    : QMainWindow(parent), app_(app), pctTab(new QWidget(this)), panelVersion_(new QLabel(this)),
      panelHint_(new QLabel(this)) {
    setObjectName(QStringLiteral("fMain"));
    pctTab->setObjectName(QStringLiteral("pctTab"));
    pctTab->setAutoFillBackground(true);
    pctTab->setPalette(QPalette(Qt::white));
    setCentralWidget(pctTab);
    BuildMenus();
    BuildStatusBar();

    tmrCommandLine.setSingleShot(true);
    tmrCommandLine.setInterval(kCommandLineDelayMs);
    connect(&tmrCommandLine, &QTimer::timeout, this, [this] {
        tmrCommandLine.stop();
        OpenCommandLineFile(app_, commandLine_);
    });
    timBackup.setInterval(kBackupIntervalMs);
    connect(&timBackup, &QTimer::timeout, this, [this] { BackupTimerTick(app_); });
}

fMain::~fMain() = default;

void fMain::BuildMenus() {
    mnuFichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    mnuEdition = menuBar()->addMenu(QStringLiteral("Edition"));
    mnuPartition = menuBar()->addMenu(QStringLiteral("Partition"));
    mnuNote = menuBar()->addMenu(QStringLiteral("Note"));
    mnuEffet = menuBar()->addMenu(QStringLiteral("Effet"));
    mnuAssistants = menuBar()->addMenu(QStringLiteral("Assistants"));
    mnuAffichage = menuBar()->addMenu(QStringLiteral("Affichage"));
    mnuAide = menuBar()->addMenu(QStringLiteral("Aide"));

    const QKeySequence none;
    mnuNouveau = AddEntry(mnuFichier, QStringLiteral("Nouveau"), QKeySequence(Qt::CTRL | Qt::Key_N),
                          [this] { MenuNouveau(app_); });
    mnuOuvrir = AddEntry(mnuFichier, QStringLiteral("Ouvrir"), QKeySequence(Qt::CTRL | Qt::Key_O),
                         [this] { MenuOuvrir(app_); });
    mnuEnregistrer = AddEntry(mnuFichier, QStringLiteral("Enregistrer"), QKeySequence(Qt::CTRL | Qt::Key_S),
                              [this] { MenuEnregistrer(app_); });
    mnuEnregistrerSous = AddEntry(mnuFichier, QStringLiteral("Enregistrer sous..."), none,
                                  [this] { MenuEnregistrerSous(app_); });
    mnuRécupérer = AddEntry(mnuFichier, QStringLiteral("Récupérer la dèrnière sauvegarde automatique"), none,
                            [this] { LoadBackup(app_); });
    mnuQuitter = AddEntry(mnuFichier, QStringLiteral("Quitter"), none, [this] { Quitter(); });
    mnuJournal = AddEntry(mnuAide, QStringLiteral("Voir le journal des erreurs"),
                          QKeySequence(Qt::CTRL | Qt::Key_E), [this] { OpenJournal(); });
    UpdateMenuBar();
}

void fMain::BuildStatusBar() {
    panelVersion_->setObjectName(QStringLiteral("StatusBarPanel1"));
    panelHint_->setObjectName(QStringLiteral("StatusBarPanel2"));
    statusBar()->addWidget(panelVersion_);
    statusBar()->addWidget(panelHint_, 1);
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
        closed_ = true;
        CloseMainWindow(app_);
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
    if (panel == 1)
        panelVersion_->setText(text);
    else if (panel == 2)
        panelHint_->setText(text);
}

QString fMain::StatusPanel(int panel) const {
    if (panel == 1)
        return panelVersion_->text();
    if (panel == 2)
        return panelHint_->text();
    return QString();
}

void fMain::SetTempoLabel(const QString& text) {
    tempoLabel_ = text;
}

QString fMain::VolumeLabel() const {
    return volumeLabel_;
}

void fMain::SetVolumeLabel(const QString& text) {
    volumeLabel_ = text;
}

bool fMain::QuickOpenVisible() const {
    return quickOpenVisible_;
}

void fMain::ShowQuickOpen(bool visible) {
    quickOpenVisible_ = visible;
    if (pctSearch)
        pctSearch->setVisible(visible);
}

QString fMain::QuickOpenFolder() const {
    return quickOpenFolder_;
}

void fMain::SetQuickOpenFolder(const QString& folder) {
    quickOpenFolder_ = folder;
}

void fMain::SetQuickOpenPane(QWidget* pane) {
    pctSearch = pane;
    if (pctSearch)
        pctSearch->setVisible(quickOpenVisible_);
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

void fMain::RedrawScore() {
    pctTab->update();
}

// The edit box comes with the score view; until then there is nothing to move or hide.
void fMain::SelectNote(int, bool) {}

void fMain::HideEditBox() {}

void fMain::ProcessEvents() {
    QCoreApplication::processEvents();
}
