// The text dialog fTexte: its box, its two buttons, Enter as "Valider".
#include "editor/ui/text_dialog.h"

#include "editor/editor_scope.h"
#include "editor/text_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidthTwips = 4500;
constexpr int kHeightTwips = 1500;
constexpr int kFocusDelayMs = 200;

} // namespace

fTexte::fTexte(EditorScope& scope, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Texte"), kWidthTwips, kHeightTwips, false, false),
      scope_(scope) {
    setObjectName(QStringLiteral("fTexte"));
    Label1 = new QLabel(QStringLiteral("Texte à insérer au dessus de la note :"), this);
    txtTexte = new QLineEdit(this);
    txtTexte->setMaxLength(kNoteTextLimit);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    cmdValider = new QPushButton(QStringLiteral("Valider"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAnnuler);
    buttons->addWidget(cmdValider);
    auto* all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addWidget(txtTexte);
    all->addLayout(buttons);

    txtTexte->installEventFilter(this);
    connect(cmdValider, &QPushButton::clicked, this, [this] { Valider(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { CloseFromButton(); });
    SetDefaultButton(cmdValider);
    SetCancelButton(cmdAnnuler);
    Timer.setSingleShot(true);
    Timer.setInterval(kFocusDelayMs);
    connect(&Timer, &QTimer::timeout, this, [this] { txtTexte->setFocus(); });
}

void fTexte::Open() {
    txtTexte->setText(TextDialogOpened(scope_.core, scope_.score, scope_.errors));
    ShowCentred();
    txtTexte->setFocus();
    Timer.start();
}

void fTexte::Valider() {
    ValiderTexte(scope_, txtTexte->text());
    CloseFromButton();
}

void fTexte::Closed(bool) {
    TextDialogClosed(scope_.view, scope_.cursor);
}

bool fTexte::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtTexte && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Valider();
            return true;
        }
    }
    return TiledWindow::eventFilter(watched, event);
}

fTexte* OpenTextWindow(EditorScope& scope, QWidget* mainWindow) {
    if (auto* open = FindOpenWindow<fTexte>(mainWindow, QStringLiteral("fTexte"))) {
        open->ShowCentred();
        return open;
    }
    auto* window = new fTexte(scope, mainWindow);
    window->Open();
    return window;
}
